#pragma once

#include <string>

// The app version every version gate compares against.
class ZorvAppVersion {
 public:
  // Fixed in this build rather than read from the installed package, so every master row that
  // names a real release version is open.
  static std::string GetAppVersion() { return "9.9.9"; }
};
