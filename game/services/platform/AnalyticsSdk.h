#pragma once

#include <memory>

#include "game/services/platform/IAnalyticsSdk.h"

// The analytics SDK of this process: an in-memory one until the desktop front-end installs the
// one that writes to disk. Main thread only.
//
//   AnalyticsSdk::Current().Initialize();
//   AnalyticsSdk::Current().NewDesignEvent("Exception");
class AnalyticsSdk {
 public:
  static IAnalyticsSdk& Current();
  // Null installs a fresh in-memory one.
  static void Install(std::shared_ptr<IAnalyticsSdk> sdk);
};
