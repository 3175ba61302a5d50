#pragma once

#include <cstdint>

// The manual clock offset the debug menu sets: whether it is in force and by how many seconds
// it moves the game clock. Both live in the key-value save file of the persistent-data folder,
// so they survive restarts. The game clock reads them here, below the services that set them.
class ManualClock {
 public:
  // "isManualDateTime", false when absent.
  static bool IsOn();
  // "manualDiffTime" in seconds, 0 when absent.
  static std::int64_t Offset();

  static void SetOn(bool isOn);
  static void SetOffset(std::int64_t seconds);
};
