/*
 * Runs the ad manager on a small built scene against the simulated device and compares what the
 * player sees with what the device was asked. A test starts by choosing a device configuration:
 * the channel, the ad positions that are ready and whether videos succeed. Start then installs the
 * device, builds the manager and steps once, and after that the test calls the manager and steps
 * time for answers, delays and animations. Results are read from the toast, the panels, the
 * device's recorded calls and the captured log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/sdk/NalvexManager.h"
#include "tests/game/sdk/NalvexTestScene.h"
#include "tests/game/sdk/SdkTestSupport.h"

namespace {

// Positions left out of the ready set count as not ready, so an empty set means that no ad can be
// shown.
Nalvex::DesktopSdkConfig Device(std::string channel, std::set<std::string> ready, bool succeeds = true) {
  Nalvex::DesktopSdkConfig config;
  config.channel = std::move(channel);
  config.readyPositions = std::move(ready);
  config.videoSucceeds = succeeds;
  return config;
}

class NalvexManagerTest : public ::testing::Test {
 protected:
  void Start(Nalvex::DesktopSdkConfig config) {
    // The device is installed before the manager exists, so the manager finds it from its first
    // moment on. Any earlier fixture must be gone by now: make_unique builds the new one first,
    // and the old one's destructor would then clear the environment and release the bridge under
    // it.
    sdk = std::make_unique<SdkFixture>(std::move(config));
    manager = BuildManager();
    // A step of zero length runs a frame without moving time on.
    sdk->runtime.Step(0.0);
  }
  ~NalvexManagerTest() override { engine::Ui::SetScreenSize({540, 960}); }

  engine::Text* tip() const { return manager->Tip.get(); }
  // A hidden toast counts as no text, whatever text it still holds.
  std::string ShownTip() const { return tip()->gameObject()->activeSelf() ? tip()->text() : std::string(); }

  std::unique_ptr<SdkFixture> sdk;
  NalvexManager* manager = nullptr;
};

TEST_F(NalvexManagerTest, WakesWithItsScreenParts) {
  Start({});
  EXPECT_EQ(NalvexManager::instance.get(), manager);
  EXPECT_NE(manager->m_mainHT.get(), nullptr);
  EXPECT_NE(manager->m_bottomHT.get(), nullptr);
  EXPECT_NE(manager->Tip.get(), nullptr);
  EXPECT_NE(manager->exitPanel.get(), nullptr);
}

struct ShowAdCase {
  const char* channel;
  bool ready;
  bool watched;
  bool paid;
  const char* tip;
  int videosOpened;
};

TEST_F(NalvexManagerTest, OnShowAdPaysOnlyOnASuccessAnswer) {
  // On common and sucai the reward is paid although no video is ready or opened. On the other
  // channels a position that is not ready opens nothing and shows a tip, and a video that fails is
  // opened but pays nothing.
  const ShowAdCase cases[] = {
      {"common", false, false, true, "", 0},
      {"sucai", false, false, true, "", 0},
      {"vivo", false, true, false, NalvexManager::kNoVideoTip, 0},
      {"vivo", true, true, true, "", 1},
      {"oppo", true, false, false, NalvexManager::kVideoFailedTip, 1},
      {"xiaomi", true, true, true, "", 1},
  };
  for (const auto& c : cases) {
    std::set<std::string> ready;
    if (c.ready) ready.insert("double_mfzs");
    Start(Device(c.channel, ready, c.watched));
    int paid = 0;
    manager->OnShowAd("double_mfzs", [&paid] { ++paid; });
    if (c.videosOpened > 0) {
      EXPECT_EQ(paid, 0) << c.channel << ": nothing before the answer";
      // Long enough for the video to end and its answer to come back.
      sdk->StepSeconds(3.1);
    }
    EXPECT_EQ(paid, c.paid ? 1 : 0) << c.channel;
    EXPECT_EQ(ShownTip(), c.tip) << c.channel;
    EXPECT_EQ(sdk->device->CallCount("openAd"), c.videosOpened) << c.channel;
    EXPECT_FALSE(engine::AudioListener::pause()) << c.channel << ": the sound is back after the video";
    // Ends this case's device before the next Start, which would otherwise tear down the one it
    // has just installed.
    sdk.reset();
  }
}

TEST_F(NalvexManagerTest, TheToastFloatsUpInRealTimeAndHides) {
  Start({});
  // Stops game time, so the movement below can only come from real time.
  engine::Time::SetTimeScale(0.0f);
  manager->ShowTip("first");
  manager->ShowTip("second");
  auto* rect = tip()->rectTransform();
  EXPECT_EQ(ShownTip(), "second");
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, NalvexManager::kTipStartY);
  sdk->StepSeconds(0.5);
  EXPECT_GT(rect->anchoredPosition().y, 400.0f) << "moves while the game is paused";
  // Now 1.1 s after the tips were shown: the toast has reached its end height and is hidden.
  sdk->StepSeconds(0.6);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, NalvexManager::kTipEndY);
  EXPECT_EQ(ShownTip(), "");
  // The time scale is global, so it is put back for the tests that follow.
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(NalvexManagerTest, InterstitialsBannerAndStatisticsReachTheDevice) {
  Start(Device("vivo", {"level_win", "banner", "double_mfzs"}));
  manager->OnShowAdPlaque("level_win", 3);
  // This position is not in the ready set, so it must reach neither the device nor the log.
  manager->OnShowAdPlaque("level_fail", 3);
  manager->ShowAdBanner();
  manager->HideAdBanner();
  manager->OnTjStartLevel(5);
  manager->OnTjStartWin(5);
  manager->OnTjLevelFail(6);
  manager->OnTjCustom("ad_video_ready", "ad_pos", "double_mfzs");
  manager->OpenPrivacy();
  manager->OpenUser();
  manager->OnMoreGame();

  EXPECT_EQ(sdk->device->PositionsOf("openAd"), (std::vector<std::string>{"level_win", "banner"}));
  EXPECT_EQ(sdk->device->PositionsOf("closeAd"), std::vector<std::string>{"banner"});
  EXPECT_TRUE(sdk->log.Contains("OnShowAdPlaque:level_win"));
  EXPECT_FALSE(sdk->log.Contains("OnShowAdPlaque:level_fail"));
  EXPECT_TRUE(sdk->log.Contains("open banner:"));
  EXPECT_EQ(sdk->device->PositionsOf("startLevel"), std::vector<std::string>{"L_5"});
  EXPECT_EQ(sdk->device->PositionsOf("failLevel"), std::vector<std::string>{"L_6"});
  EXPECT_TRUE(sdk->log.Contains("FinishLevel:5"));
  // The custom event is fourth from the end, as the two agreement pages and the game page were
  // called after it. Another device call added among or after those would shift this index.
  const auto& event = sdk->device->calls()[sdk->device->calls().size() - 4];
  EXPECT_EQ(event.method, "TJCustomEvent");
  EXPECT_EQ(std::get<Nalvex::NativeMap>(event.args[1]).at("ad_pos"), "double_mfzs");
  for (const char* page : {"openPrivacyPolicy", "openUserAgreementByWeb", "openMoreGame"}) {
    EXPECT_EQ(sdk->device->CallCount(page), 1) << page;
  }

  engine::GameObject* button = engine::GameObject::Create("AdButton");
  manager->CheckAdReady("skin_mfzs", button);
  EXPECT_FALSE(button->activeSelf());
  // The same button is used again, to show that a ready position also brings a hidden button back.
  manager->CheckAdReady("double_mfzs", button);
  EXPECT_TRUE(button->activeSelf());
}

TEST_F(NalvexManagerTest, NativeAdsOpenOverTheirAreasInScreenPixels) {
  Start({});
  manager->OnShowMSG("load_msg");
  EXPECT_TRUE(manager->m_bottomHT->gameObject()->activeSelf());
  ASSERT_EQ(sdk->device->CallCount("openYsAd"), 1);
  // 640 x 200 canvas units, 468 below the centre, on a canvas matched to a 540-pixel width:
  // 0.84375 pixels a unit, so 540 x 168.75 pixels whose top is 790.5 pixels below the screen's.
  const auto& args = sdk->device->calls().back().args;
  EXPECT_EQ(std::get<std::string>(args[0]), "load_msg");
  EXPECT_EQ(std::get<int>(args[1]), 540);
  // Fractions are cut, not rounded: 168.75 becomes 168 and 790.5 becomes 790.
  EXPECT_EQ(std::get<int>(args[2]), 168);
  EXPECT_EQ(std::get<int>(args[3]), 0);
  EXPECT_EQ(std::get<int>(args[4]), 790);
  // The banner is not closed in the same moment but a short delay later, within the 0.15 s stepped
  // next.
  EXPECT_EQ(sdk->device->CallCount("closeAd"), 0);
  sdk->StepSeconds(0.15);
  EXPECT_EQ(sdk->device->PositionsOf("closeAd"), std::vector<std::string>{"banner"}) << "the banner makes room";

  manager->OnHideMSG("load_msg");
  EXPECT_FALSE(manager->m_bottomHT->gameObject()->activeSelf());
  sdk->StepSeconds(0.15);
  // Comparing the whole list also shows that the banner was not opened before the area was hidden.
  EXPECT_EQ(sdk->device->PositionsOf("openAd"), std::vector<std::string>{"banner"});

  manager->OnShowNalvex();
  EXPECT_TRUE(manager->m_mainHT->gameObject()->activeSelf());
  EXPECT_EQ(sdk->device->PositionsOf("openYsAd").back(), "mini_video");
  manager->OnHideNalvex();
  EXPECT_FALSE(manager->m_mainHT->gameObject()->activeSelf());
  EXPECT_EQ(sdk->device->PositionsOf("closeAd").back(), "mini_video");
}

struct BackKeyCase {
  const char* channel;
  bool supportsExit;
  bool exitPanelShown;
};

// Where the SDK shows its own exit dialog, the game's stays closed.
TEST_F(NalvexManagerTest, TheBackKeyOpensTheExitDialogExceptOnTheStoreChannels) {
  // The sucai pair differs only in supportsExit, which alone decides whether the game's panel
  // opens there. On oppo and xiaomi the panel stays closed even though the SDK has no dialog of
  // its own.
  const BackKeyCase cases[] = {
      {"common", false, true}, {"sucai", false, true}, {"sucai", true, false},
      {"oppo", false, false},  {"vivo", true, false},  {"xiaomi", false, false},
  };
  for (const auto& c : cases) {
    auto config = Device(c.channel, {});
    config.supportsExit = c.supportsExit;
    Start(config);
    engine::Input::FeedKey(engine::KeyCode::Escape, true);
    sdk->runtime.Step(1 / 60.0);
    EXPECT_EQ(manager->exitPanel->activeSelf(), c.exitPanelShown) << c.channel;
    EXPECT_EQ(sdk->device->CallCount("openExitGame"), c.supportsExit ? 1 : 0) << c.channel;
    // Released so that the next case starts with the key up and sees a fresh press.
    engine::Input::FeedKey(engine::KeyCode::Escape, false);
    sdk.reset();
  }
}

}  // namespace
