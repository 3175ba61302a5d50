#pragma once

#include <cstdint>

// The debug menu's switches that game logic reads. They live in the key-value save file of the
// persistent-data folder, so a manual clock survives restarts.
class DebugService {
 public:
  // Whether the manual clock offset is in force ("isManualDateTime", false when absent).
  static bool IsManualDateTime();
  // The manual clock offset in seconds ("manualDiffTime", 0 when absent).
  static std::int64_t GetManualDiffTime();

  static void SetManualDateTime(bool isManual);
  static void SetManualDiffTime(std::int64_t seconds);
};
