/*
 * Checks how the analytics service turns game reports into design events: an event id, with a
 * colon between category and kind in the enum reports, and fields whose values are strings. The
 * service takes no SDK argument; it sends to whatever AnalyticsSdk::Install last set, so an
 * in-memory one is installed before each test and read afterwards.
 */
#include "game/services/AnalyticsService.h"

#include <gtest/gtest.h>

#include "game/services/platform/AnalyticsSdk.h"
#include "game/services/platform/MemoryAnalyticsSdk.h"

namespace {

class AnalyticsServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sdk = std::make_shared<MemoryAnalyticsSdk>();
    sdk->Initialize();
    AnalyticsSdk::Install(sdk);
  }
  // The installed SDK is static; taking it out keeps later tests from sending into this one.
  void TearDown() override { AnalyticsSdk::Install(nullptr); }

  std::shared_ptr<MemoryAnalyticsSdk> sdk;
  AnalyticsService analytics;
};

}  // namespace

TEST_F(AnalyticsServiceTest, ReportsBecomeDesignEventsNamedAfterTheirKind) {
  analytics.SendGameState(12, GameState::Clear);
  analytics.SendRewardType(RewardType::RewardStageRetry);
  analytics.SendShowAdsCount(12, 3);
  analytics.SendShowAds(AdsType::Interstitial);
  analytics.SendEvent("Tutorial", "step", "2");
  // ASSERT, since the lines below index up to events()[4].
  ASSERT_EQ(sdk->events().size(), 5u);
  EXPECT_EQ(sdk->events()[0].eventId, "InGame_PlayCount:Clear");
  EXPECT_EQ(sdk->events()[0].fields, (IAnalyticsSdk::Fields{{"orderId", "12"}}));
  EXPECT_EQ(sdk->events()[1].eventId, "Reward:RewardStageRetry");
  EXPECT_EQ(sdk->events()[2].eventId, "Ads:ShowCount");
  EXPECT_EQ(sdk->events()[2].fields, (IAnalyticsSdk::Fields{{"order", "12"}, {"adsCount", "3"}}));
  EXPECT_EQ(sdk->events()[3].eventId, "Ads:Interstitial");
  EXPECT_EQ(sdk->events()[4].fields, (IAnalyticsSdk::Fields{{"step", "2"}}));
}

TEST_F(AnalyticsServiceTest, RemoteConfigurationHasNoValueNotEvenTheDefault) {
  // The given default "dev" is not handed back, so a caller has to supply its own fallback for
  // nullopt.
  EXPECT_EQ(analytics.GetRemoteConfigValue("masterEnv", "dev"), std::nullopt);
}
