#pragma once

#include <string>

// What the support mails say about the device the game runs on.
class DeviceInfo {
 public:
  // The operating system's name and release, e.g. "Linux 6.1.0".
  static std::string OperatingSystem();
  // The machine's product name where the system tells it, else its architecture.
  static std::string Model();
};
