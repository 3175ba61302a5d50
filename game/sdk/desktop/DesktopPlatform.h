#pragma once

#include "game/sdk/desktop/DesktopSdkConfig.h"

// The device services a desktop run talks to instead of a phone's: the publisher's device side
// (DesktopSdkSimulator), the analytics SDK (JSON lines) and the local notifications (a JSON
// file), all recording into the persistent-data folder. Call once the data folder is known.
class DesktopPlatform {
 public:
  static void Install(const Nalvex::DesktopSdkConfig& sdk);
};
