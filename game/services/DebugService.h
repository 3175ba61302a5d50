#pragma once

#include <cstdint>
#include <string>

// The debug menu's switches that game logic reads. The manual clock lives in the key-value save
// file of the persistent-data folder and the advertisement switch in the preference store, so
// both survive restarts.
class DebugService {
 public:
  // Whether the manual clock offset is in force ("isManualDateTime", false when absent).
  static bool IsManualDateTime();
  // The manual clock offset in seconds ("manualDiffTime", 0 when absent).
  static std::int64_t GetManualDiffTime();

  static void SetManualDateTime(bool isManual);
  static void SetManualDiffTime(std::int64_t seconds);

  // Whether advertisements are removed: no full-screen advertisement is asked for and rewarded
  // videos succeed at once. Kept in the preference store ("IsDebugRemoveAdMode", 1 or 0).
  static bool IsDebugRemoveAdMode();
  static void SetDebugRemoveAdMode(bool remove);

  // The master environment forced by the debug menu before it reboots the game (this process
  // only).
  static inline bool IsForceUpdateMaster = false;
  static inline std::string MasterEnv = "dev";
};
