/*
 * Looks up the SDK manager anew on each call and has an answer without it. Request then runs
 * onNoReward before it returns, so callers must set their own state before calling it.
 */
#include "game/popups/RewardedVideo.h"

#include <utility>

#include "game/sdk/NalvexManager.h"

void RewardedVideo::Request(const std::string& position, std::function<void()> onReward,
                            std::function<void()> onNoReward) {
  NalvexManager* sdk = NalvexManager::instance.get();
  if (!sdk) {
    if (onNoReward) onNoReward();
    return;
  }
  sdk->OnShowAd(position, std::move(onReward), std::move(onNoReward));
}

bool RewardedVideo::IsReady(const std::string& position) {
  NalvexManager* sdk = NalvexManager::instance.get();
  return sdk && sdk->CheckAdReady(position);
}

void RewardedVideo::ReportPaid(const std::string& position) {
  if (NalvexManager* sdk = NalvexManager::instance.get()) sdk->OnTjCustom("ad_video_ready", "ad_pos", position);
}
