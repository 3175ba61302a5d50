/*
 * Turns game happenings into design events, joining a category and an enum name with a colon and
 * passing numbers as text fields. The SDK is fetched anew for each report rather than kept here.
 */
#include "game/services/AnalyticsService.h"

#include "game/services/platform/AnalyticsSdk.h"

namespace {

// A value outside the name table is written as its number: AdsType::Banner (3) gives "Banner",
// while 7 gives "7". A negative value becomes a huge index in the cast and so takes the number
// path too.
template <class Enum>
std::string NameOf(Enum value) {
  const auto index = static_cast<size_t>(value);
  const auto& names = EnumNames<Enum>::Values;
  return index < names.size() ? std::string(names[index]) : std::to_string(static_cast<int>(value));
}

}  // namespace

void AnalyticsService::SendGameState(int32_t orderId, GameState state) {
  AnalyticsSdk::Current().NewDesignEvent(std::string(PlayCount) + ":" + NameOf(state),
                                         {{"orderId", std::to_string(orderId)}});
}

void AnalyticsService::SendRewardType(RewardType type) {
  AnalyticsSdk::Current().NewDesignEvent(std::string(Reward) + ":" + NameOf(type));
}

// Both numbers travel as fields, so the event name stays the same whatever the counts are.
void AnalyticsService::SendShowAdsCount(int32_t order, int32_t AdsCount) {
  AnalyticsSdk::Current().NewDesignEvent(std::string(Ads) + ":ShowCount",
                                         {{"order", std::to_string(order)}, {"adsCount", std::to_string(AdsCount)}});
}

void AnalyticsService::SendShowAds(AdsType type) {
  AnalyticsSdk::Current().NewDesignEvent(std::string(Ads) + ":" + NameOf(type));
}

void AnalyticsService::SendEvent(const std::string& name) { AnalyticsSdk::Current().NewDesignEvent(name); }

void AnalyticsService::SendEvent(const std::string& name, const std::string& paramName, const std::string& paramVal) {
  AnalyticsSdk::Current().NewDesignEvent(name, {{paramName, paramVal}});
}

std::optional<std::string> AnalyticsService::GetRemoteConfigValue(const std::string& /*key*/,
                                                                  const std::string& /*defaltValue*/) const {
  // An empty result leaves the choice of a fallback to the caller.
  return std::nullopt;
}
