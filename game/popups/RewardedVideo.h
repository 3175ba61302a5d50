#pragma once

#include <functional>
#include <string>

// Asks the publisher's SDK for a rewarded video and hands back what came of it: `onReward` only
// when it was watched through, `onNoReward` when there was none to play or it was not watched
// (also when no SDK manager is running), so a dialog can take the press again.
//
//   RewardedVideo::Request("double_mfzs", [self] { ... pay ... }, [self] { ... re-arm ... });
class RewardedVideo {
 public:
  static void Request(const std::string& position, std::function<void()> onReward,
                      std::function<void()> onNoReward = nullptr);
  // Whether the SDK has a video of that position ready now (false without an SDK manager).
  static bool IsReady(const std::string& position);
  // The statistics event the game sends with each video it pays for.
  static void ReportPaid(const std::string& position);
};
