#include "game/services/AnalyticsService.h"

#include "game/services/platform/AnalyticsSdk.h"

namespace {

template <class Enum>
std::string NameOf(Enum value) {
  const auto index = static_cast<size_t>(value);
  const auto& names = EnumNames<Enum>::Values;
  return index < names.size() ? std::string(names[index]) : std::to_string(static_cast<int>(value));
}

}  // namespace

void AnalyticsService::SendGameState(int32_t orderId, GameState state) {
  AnalyticsSdk::Get().SendDesignEvent(std::string(PlayCount) + ":" + NameOf(state), orderId);
}

void AnalyticsService::SendRewardType(RewardType type) {
  AnalyticsSdk::Get().SendDesignEvent(std::string(Reward) + ":" + NameOf(type), std::nullopt);
}

void AnalyticsService::SendShowAdsCount(int32_t order, int32_t AdsCount) {
  AnalyticsSdk::Get().SendDesignEvent(std::string(Ads) + ":ShowCount:" + std::to_string(order), AdsCount);
}

void AnalyticsService::SendShowAds(AdsType type) {
  AnalyticsSdk::Get().SendDesignEvent(std::string(Ads) + ":" + NameOf(type), std::nullopt);
}

void AnalyticsService::SendEvent(const std::string& name) { AnalyticsSdk::Get().SendDesignEvent(name, std::nullopt); }

void AnalyticsService::SendEvent(const std::string& name, const std::string& paramName, const std::string& paramVal) {
  AnalyticsSdk::Get().SendDesignEvent(name + ":" + paramName + ":" + paramVal, std::nullopt);
}

std::optional<std::string> AnalyticsService::GetRemoteConfigValue(const std::string& /*key*/,
                                                                  const std::string& /*defaltValue*/) const {
  return std::nullopt;
}
