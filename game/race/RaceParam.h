#pragma once

#include <cstdint>

// The race's tuning numbers by keyword: 0 (logged by the parameter service) when the keyword is
// missing, and 0 when there is no game manager at all (a stand-alone course in a tool).
class RaceParam {
 public:
  static float Float(const char* keyword);
  // Truncated toward zero.
  static int32_t Int(const char* keyword);
};
