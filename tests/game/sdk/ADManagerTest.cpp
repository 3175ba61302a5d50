/*
 * Follows an ad from OpenAd to its answer on a simulated device: who gets the result, when it
 * arrives and what happens to the sound meanwhile. The fixture decides which positions are ready,
 * and handlers made by Recorder collect the answers. Some tests let the device answer as time is
 * stepped; others call VideoCallBack directly to choose the order and content of answers. The last
 * test covers native ads, which are polled until they are ready.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "game/sdk/ADManager.h"
#include "game/sdk/NativeMessageChannel.h"
#include "tests/game/sdk/SdkTestSupport.h"

namespace {

using Nalvex::ADManager;
using Nalvex::ADParam;
using Nalvex::ADResult;

// Positions left out of the set count as not ready.
Nalvex::DesktopSdkConfig ReadyOnly(std::set<std::string> positions) {
  Nalvex::DesktopSdkConfig config;
  config.readyPositions = std::move(positions);
  return config;
}

struct Answer {
  ADResult result;
  std::string sid;
};

class ADManagerTest : public ::testing::Test, protected SdkFixture {
 protected:
  // The two positions that are ready in these tests; others such as "skin_mfzs" and "load_msg" are
  // used for the not-ready cases.
  ADManagerTest() : SdkFixture(ReadyOnly({"double_mfzs", "mini_video"})) {}

  // The handler keeps a reference to the vector, so the vector must live until the last answer has
  // arrived.
  ADManager::ResultHandler Recorder(std::vector<Answer>& answers) {
    return [&answers](ADResult result, const ADParam& param) { answers.push_back({result, param.GetSid()}); };
  }
};

TEST_F(ADManagerTest, LivesOnTheKeptObjectNamedAfterItWithItsDevicePart) {
  ADManager* manager = ADManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->gameObject()->name(), "ADManager");
  EXPECT_EQ(manager->Tag(), "AD");
  EXPECT_NE(manager->PlatformInterface(), nullptr);
  EXPECT_TRUE(log.Contains("AssemblyCreate platform=ANDROID"));
  EXPECT_EQ(ADManager::Instance(), manager);
}

TEST_F(ADManagerTest, AnAdThatIsNotReadyAnswersNotReadyAtOnceAndOpensNothing) {
  std::vector<Answer> answers;
  ADManager::Instance()->OpenAd("skin_mfzs", Recorder(answers));
  // No time has been stepped, so this answer must have come from within OpenAd.
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].result, ADResult::NotReady);
  EXPECT_EQ(device->CallCount("openAd"), 0);
  EXPECT_FALSE(engine::AudioListener::pause());
  EXPECT_TRUE(log.Contains("ADManger OpenAd : skin_mfzs"));
}

TEST_F(ADManagerTest, TheAnswerGoesToTheHandlerBetweenFramesWithTheSoundPausedUntilThen) {
  std::vector<Answer> answers;
  ADManager::Instance()->OpenAd("double_mfzs", Recorder(answers));
  EXPECT_EQ(device->PositionsOf("openAd"), std::vector<std::string>{"double_mfzs"});
  EXPECT_TRUE(engine::AudioListener::pause());
  EXPECT_TRUE(ADManager::Instance()->HasResultHandler("double_mfzs"));

  // 2.9 s falls just short of the 3 s video and the next 0.2 s passes its end, so the answer must
  // arrive between the two checks.
  StepSeconds(2.9);
  EXPECT_TRUE(answers.empty()) << "the video plays for 3 s of real time";
  StepSeconds(0.2);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].result, ADResult::Success);
  EXPECT_EQ(answers[0].sid, "desktop-1");
  EXPECT_FALSE(engine::AudioListener::pause());
  EXPECT_FALSE(ADManager::Instance()->HasResultHandler("double_mfzs"));

  // The handler was dropped with the first answer, so a second one for the same position finds
  // nobody to call.
  Nalvex::NativeMessageChannel::Deliver("ADManager", "VideoCallBack", "double_mfzs#true");
  EXPECT_EQ(answers.size(), 1u) << "an answer nobody waits for is ignored";
}

TEST_F(ADManagerTest, HandlersOfOnePositionShareOneAnswerAndTheGamesOwnPauseStays) {
  // The game has paused the sound itself, so the state to go back to after the ads is "paused",
  // not "playing".
  engine::AudioListener::SetPause(true);
  std::vector<Answer> first, second;
  ADManager* manager = ADManager::Instance();
  manager->OpenAd("double_mfzs", Recorder(first));
  manager->OpenAd("double_mfzs", Recorder(second));
  // One answer serves both handlers waiting on this position.
  manager->VideoCallBack("double_mfzs#false#0#x");
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].result, ADResult::Failed);
  EXPECT_TRUE(engine::AudioListener::pause()) << "the pause from before the ad is restored";
}

TEST_F(ADManagerTest, TheSoundComesBackOnlyWhenTheLastAdInFlightHasAnswered) {
  std::vector<Answer> answers;
  ADManager* manager = ADManager::Instance();
  manager->OpenAd("double_mfzs", Recorder(answers));
  manager->OpenAd("mini_video", Recorder(answers));
  // Answered in the reverse of the order opened: the sound must wait for the last open ad,
  // whichever that is.
  manager->VideoCallBack("mini_video#true");
  EXPECT_TRUE(engine::AudioListener::pause()) << "a video still plays";
  manager->VideoCallBack("double_mfzs#true");
  EXPECT_FALSE(engine::AudioListener::pause());
  EXPECT_EQ(answers.size(), 2u);
}

TEST_F(ADManagerTest, AHandlerMayOpenTheNextAdOfItsPosition) {
  std::vector<Answer> answers;
  ADManager* manager = ADManager::Instance();
  manager->OpenAd("double_mfzs", [&](ADResult result, const ADParam& param) {
    answers.push_back({result, param.GetSid()});
    // Opens the second ad while the first answer is still being handed out. The new handler must
    // neither receive that answer nor be removed with the old one. The size check is true just for
    // the first answer.
    if (answers.size() == 1) manager->OpenAd("double_mfzs", Recorder(answers));
  });
  manager->VideoCallBack("double_mfzs#true");
  EXPECT_TRUE(manager->HasResultHandler("double_mfzs"));
  EXPECT_TRUE(engine::AudioListener::pause());
  manager->VideoCallBack("double_mfzs#true");
  EXPECT_EQ(answers.size(), 2u);
  EXPECT_FALSE(engine::AudioListener::pause());
}

TEST_F(ADManagerTest, NativeAdsWaitUntilReadyOncePerPositionAndCloseCancelsTheWait) {
  ADManager* manager = ADManager::Instance();
  int opened = 0;
  manager->OpenYsAdWhenReady("mini_video", [&] { ++opened; });
  EXPECT_EQ(opened, 1) << "a ready ad opens at once";
  EXPECT_FALSE(manager->HasPendingNativeAd("mini_video"));

  manager->OpenYsAdWhenReady("load_msg", [&] { ++opened; });
  manager->OpenYsAdWhenReady("load_msg", [&] { ++opened; });
  EXPECT_TRUE(log.Contains("Don't open same positionName repeated!"));
  // Taken after both open calls, so that their own queries do not count.
  const int asked = device->CallCount("isAdReady");
  // The extra 0.05 s makes sure the third query, due at 3 s, falls inside the span.
  StepSeconds(3.05);
  // A second wait for the same position would have doubled this number.
  EXPECT_EQ(device->CallCount("isAdReady") - asked, 3) << "asked once a second";
  manager->CloseAd("load_msg");
  EXPECT_FALSE(manager->HasPendingNativeAd("load_msg"));
  EXPECT_EQ(device->PositionsOf("closeAd"), std::vector<std::string>{"load_msg"});
  StepSeconds(2.0);
  // Unchanged after two more seconds, so closing the ad also stopped the polling.
  EXPECT_EQ(device->CallCount("isAdReady") - asked, 3);
  EXPECT_EQ(opened, 1);
}

}  // namespace
