/*
 * Describes the machine from uname and the Linux DMI product name, giving "unknown" when uname is
 * needed and fails.
 */
#include "game/services/DeviceInfo.h"

#include <sys/utsname.h>

#include <fstream>

std::string DeviceInfo::OperatingSystem() {
  utsname system{};
  if (uname(&system) != 0) return "unknown";
  return std::string(system.sysname) + " " + system.release;
}

std::string DeviceInfo::Model() {
  std::ifstream product("/sys/devices/virtual/dmi/id/product_name");
  std::string name;
  // A missing, unreadable or empty product file falls through to the architecture.
  if (product && std::getline(product, name) && !name.empty()) return name;
  utsname system{};
  if (uname(&system) != 0) return "unknown";
  return system.machine;
}
