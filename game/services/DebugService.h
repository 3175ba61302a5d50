#pragma once

#include <cstdint>

// The debug menu's switches that game logic reads.
class DebugService {
 public:
  // Whether the manual clock offset is in force.
  static bool IsManualDateTime();
  // The manual clock offset in seconds.
  static std::int64_t GetManualDiffTime();

  static void SetManualDateTime(bool isManual);
  static void SetManualDiffTime(std::int64_t seconds);
};
