#pragma once

#include <optional>
#include <string>

// The analytics SDK the game reports to. A platform installs its own back-end through
// AnalyticsSdk::Set; until one is installed, reports are dropped.
class IAnalyticsSdk {
 public:
  virtual ~IAnalyticsSdk() = default;
  virtual void Initialize() = 0;
  // A design event: a colon-separated event id ("Reward:ClearCoin"), with a number or none.
  virtual void SendDesignEvent(const std::string& eventId, std::optional<double> value) = 0;
};
