#pragma once

#include <string>

// The phone's internal file folder. Empty on this platform, so the data manager falls back to
// the engine's persistent-data folder.
class ZorvAndroidPath {
 public:
  static std::string GetInternalFilePath() { return ""; }
};
