#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/core/GameState.h"
#include "game/core/RewardType.h"
#include "game/services/AdsType.h"

// The game's reports of progress, rewards and advertisements, and its remote configuration.
// Reports go to the analytics SDK as design events; there is no remote-configuration source,
// so a configuration value is always none (not the default).
// Owned by the game manager; reached through Service::Analytics() at the point of use.
class AnalyticsService {
 public:
  static constexpr const char* PlayCount = "InGame_PlayCount";
  static constexpr const char* StartUpCount = "OutGame_StartUpCount";
  static constexpr const char* Reward = "Reward";
  static constexpr const char* Ads = "Ads";

  // "InGame_PlayCount:<state>" with the field orderId.
  void SendGameState(int32_t orderId, GameState state);
  // "Reward:<type>".
  void SendRewardType(RewardType type);
  // "Ads:ShowCount" with the fields order and adsCount (full-screen advertisements of the run).
  void SendShowAdsCount(int32_t order, int32_t AdsCount);
  // "Ads:<type>".
  void SendShowAds(AdsType type);
  void SendEvent(const std::string& name);
  // `name` with the one field paramName = paramVal.
  void SendEvent(const std::string& name, const std::string& paramName, const std::string& paramVal);

  std::optional<std::string> GetRemoteConfigValue(const std::string& key, const std::string& defaltValue) const;
};
