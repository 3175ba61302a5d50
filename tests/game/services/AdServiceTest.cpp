/*
 * Checks when the ad service lets a full-screen ad request through, what happens to callbacks and
 * sound, and how ad ids are looked up. A request needs a one-time permission and then has to pass
 * the time since the game started, the time since the last ad and a random draw against a rate. No
 * ad network answers here, so an accepted request stays open and a refused one calls back at once.
 * The tests steer this through the game record, the parameters and the random seed, which are
 * shared state that SetUp puts back first.
 */
#include "game/data/entity/SdkIdsEntity.h"
#include "game/services/AdService.h"

#include <gtest/gtest.h>

#include "engine/platform/Random.h"
#include "game/core/GAM.h"
#include "game/core/GM.h"
#include "game/services/DebugService.h"
#include "game/services/PlayerService.h"
#include "game/util/ZorvAudioManager.h"
#include "game/util/ZorvTimeUtil.h"
#include "tests/support/BootedGame.h"
#include "tests/support/LogCapture.h"

namespace {

// No quiet period and no interval in the way; every allowed request passes the rate.
class AdServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Zero lies far in the past, so both waiting times count as over until a test moves these
    // stamps.
    BootedGame::Record().GameStartedAt = 0;
    BootedGame::Record().LastFullScreenAdWatchedAt = 0;
    BootedGame::SetParam("fullscreen_ad_show_game_start_time", 120);
    BootedGame::SetParam("fullscreen_ad_interval", 60);
    BootedGame::SetParam("fullscreen_ad_rate", 1);
    BootedGame::SetParam("reward_video_ad_result_timeout", 2);
    DebugService::SetDebugRemoveAdMode(false);
  }
  // The flag is static and would otherwise carry over into tests of other fixtures.
  void TearDown() override { DebugService::SetDebugRemoveAdMode(false); }
  static AdService& Ads() { return *Service::Ad(); }
  // The number the policy draws next with this seed.
  static int DrawWith(uint32_t seed) {
    // Drawing uses the number up, so the seed must be set again before the request that is to get
    // it.
    engine::Random::InitState(seed);
    return engine::Random::Range(1, 100);
  }

  LogCapture log;
  BootedGame game;
};

}  // namespace

TEST_F(AdServiceTest, OnePermissionServesOneRequest) {
  Ads().ShouldShowFullScreenAd = true;
  int calls = 0;
  Ads().ShowFullScreenAd([&calls] { ++calls; });
  EXPECT_EQ(calls, 0) << "an accepted request waits for an advertisement that never comes";
  EXPECT_FALSE(Ads().ShouldShowFullScreenAd);
  // The first request used up the permission, so this one is refused although clock and rate would
  // allow it.
  Ads().ShowFullScreenAd([&calls] { ++calls; });
  EXPECT_EQ(calls, 1) << "refused: the callback runs at once";
}

TEST_F(AdServiceTest, TheQuietPeriodAndTheIntervalRefuseButConsume) {
  const auto now = ZorvTimeUtil::GetNow();
  // 100 since the start is short of the 120 needed. Below, 121 passes that check but 30 since the
  // last ad fails the interval of 60, and 61 passes both.
  BootedGame::Record().GameStartedAt = now - 100;
  Ads().ShouldShowFullScreenAd = true;
  EXPECT_FALSE(Ads().CanShowFullScreenAd());
  EXPECT_FALSE(Ads().ShouldShowFullScreenAd) << "consumed all the same";

  BootedGame::Record().GameStartedAt = now - 121;
  BootedGame::Record().LastFullScreenAdWatchedAt = now - 30;
  Ads().ShouldShowFullScreenAd = true;
  EXPECT_FALSE(Ads().CanShowFullScreenAd());

  BootedGame::Record().LastFullScreenAdWatchedAt = now - 61;
  Ads().ShouldShowFullScreenAd = true;
  EXPECT_TRUE(Ads().CanShowFullScreenAd());
}

// A seeded run must not depend on how much wall time it took: a request the clock refuses takes
// its random number as one it lets through does, so the numbers after it stay the same.
TEST_F(AdServiceTest, ARequestDrawsItsNumberWhetherTheClockRefusesItOrNot) {
  const auto now = ZorvTimeUtil::GetNow();
  // Returns the number that follows the request. It is the same for both start times only if the
  // request drew equally often in each.
  const auto nextDrawAfterARequest = [](int64_t gameStartedAt) {
    BootedGame::Record().GameStartedAt = gameStartedAt;
    engine::Random::InitState(7);
    Ads().ShouldShowFullScreenAd = true;
    Ads().CanShowFullScreenAd();
    return engine::Random::Range(0, 1 << 30);
  };
  // 10 is within the quiet period of 120 and 1000 well past it, so only the clock's verdict
  // differs.
  const int afterRefusal = nextDrawAfterARequest(now - 10);
  const int afterAllowance = nextDrawAfterARequest(now - 1000);
  EXPECT_EQ(afterRefusal, afterAllowance);
}

TEST_F(AdServiceTest, TheRateComparesTheDrawnPercentage) {
  BootedGame::SetParam("fullscreen_ad_rate", 0.5f);
  bool sawFifty = false, sawFiftyOne = false;
  // Looks for seeds that draw exactly 50 and 51, the two sides of the limit at a rate of 0.5, and
  // stops once both were seen.
  for (uint32_t seed = 0; seed < 20000 && !(sawFifty && sawFiftyOne); ++seed) {
    const int draw = DrawWith(seed);
    // Other draws are tried only for every 50th seed, which samples the rest of the range at
    // little cost.
    if (draw != 50 && draw != 51 && seed % 50 != 0) continue;
    engine::Random::InitState(seed);
    Ads().ShouldShowFullScreenAd = true;
    EXPECT_EQ(Ads().CanShowFullScreenAd(), draw <= 50) << "drawn " << draw;
    sawFifty |= draw == 50;
    sawFiftyOne |= draw == 51;
  }
  EXPECT_TRUE(sawFifty && sawFiftyOne);

  // 0.009 is 0.9 percent, less than the smallest draw of 1.
  BootedGame::SetParam("fullscreen_ad_rate", 0.009f);
  for (uint32_t seed = 0; seed < 200; ++seed) {
    engine::Random::InitState(seed);
    Ads().ShouldShowFullScreenAd = true;
    EXPECT_FALSE(Ads().CanShowFullScreenAd()) << "a rate below 0.01 never allows";
  }
}

TEST_F(AdServiceTest, WithAdsRemovedFullScreenRequestsCallBackAtOnceWithoutThePolicy) {
  DebugService::SetDebugRemoveAdMode(true);
  EXPECT_TRUE(DebugService::IsDebugRemoveAdMode());
  Ads().ShouldShowFullScreenAd = true;
  int calls = 0;
  Ads().ShowFullScreenAd([&calls] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(Ads().ShouldShowFullScreenAd) << "the permission is not consumed";
  Ads().ShowFullScreenAd(nullptr);  // no callback is fine
}

TEST_F(AdServiceTest, ARewardedVideoSucceedsOnlyWithAdsRemoved) {
  int successes = 0, failures = 0;
  Ads().ShowRewardVideoAd([&successes] { ++successes; }, [&failures] { ++failures; });
  // Goes past the time-out of 2 s, so the failure count checked at the end also covers a request
  // that timed out.
  game.StepSeconds(3);
  EXPECT_EQ(successes, 0) << "no network, no video";

  DebugService::SetDebugRemoveAdMode(true);
  Ads().ShowRewardVideoAd([&successes] { ++successes; }, [&failures] { ++failures; });
  EXPECT_EQ(successes, 1) << "at once, exactly once";
  game.StepSeconds(3);
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(failures, 0) << "the failure action is never called";
}

TEST_F(AdServiceTest, TheRewardedVideoTimeOutRestoresThePlayersVolumes) {
  Service::Player()->SetSeVolume(0.4f);
  Service::Player()->SetBgmVolume(0.7f);
  // This request is made only to get hold of the start action it leaves pending, which mutes the
  // sound.
  Ads().ShowFullScreenAd(nullptr, nullptr);
  ASSERT_TRUE(Ads().PendingAdStartAction());
  Ads().PendingAdStartAction()();  // what a network would run when its advertisement starts
  EXPECT_FLOAT_EQ(GAM::I()->SeVolume, 0);
  EXPECT_FLOAT_EQ(GAM::I()->BgmVolume, 0);

  Ads().ShowRewardVideoAd(nullptr, nullptr);
  game.StepSeconds(1);
  EXPECT_FLOAT_EQ(GAM::I()->BgmVolume, 0) << "not before the time-out";
  // 2.5 s in all, past the time-out of 2 s, so both volumes are back at the player's own values
  // rather than at full.
  game.StepSeconds(1.5);
  EXPECT_FLOAT_EQ(GAM::I()->SeVolume, 0.4f);
  EXPECT_FLOAT_EQ(GAM::I()->BgmVolume, 0.7f);
}

TEST_F(AdServiceTest, ATimeOutThatOutlivesItsServiceIsHarmless) {
  Ads().ShowRewardVideoAd(nullptr, nullptr);
  GM::I()->SetHasMasterCashe(false);
  GM::I()->CasheData();  // a rebuild replaces the ad service
  // The time-out of the replaced service falls due in these 3 s. An exception it raised would show
  // up in the captured log.
  game.StepSeconds(3);
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Exception), 0);
}

TEST_F(AdServiceTest, SdkIdsAreLookedUpByKeyword) {
  SdkIdsEntity row;
  row.Keyword = "reward";
  row.Android = "android-unit";
  row.IOS = "ios-unit";
  BootedGame::Model().SdkIdsList = {row};
  EXPECT_EQ(Ads().GetSdkId("reward"), "android-unit");
  // An unknown keyword gives an empty id, not an error.
  EXPECT_EQ(Ads().GetSdkId("banner"), "");
}
