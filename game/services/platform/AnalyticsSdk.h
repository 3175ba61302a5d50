#pragma once

#include <memory>

#include "game/services/platform/IAnalyticsSdk.h"

// Holds the analytics back-end of this run. The platform layer installs one at start; tests
// install a recording one.
class AnalyticsSdk {
 public:
  static IAnalyticsSdk& Get();
  // Nothing puts back the back-end that drops every report.
  static void Set(std::unique_ptr<IAnalyticsSdk> backend);
};
