/*
 * Checks the small components that tie ads to panels being switched on and off. Each test puts a
 * helper on an inactive panel, toggles the panel with SetActive and reads the resulting openAd,
 * openYsAd and closeAd calls from the device. The helpers work through the one NalvexManager built
 * by the fixture, whose isSettingWindow and isExitWindow flags let two dialogs share the home ad.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/sdk/CheckNalvex.h"
#include "game/sdk/ShowOrHideBanner.h"
#include "game/sdk/ShowOrHideMSG.h"
#include "game/sdk/ShowOrHideNalvex.h"
#include "tests/game/sdk/NalvexTestScene.h"
#include "tests/game/sdk/SdkTestSupport.h"

namespace {

// SdkFixture is a base and not a member, so the runtime and the device exist before the
// constructor below calls BuildManager.
class ScreenHelpersTest : public ::testing::Test, protected SdkFixture {
 protected:
  ScreenHelpersTest() : manager(BuildManager()) { runtime.Step(0.0); }

  // A panel switched off, with the helper on it.
  template <class Helper>
  engine::GameObject* Panel(const char* name) {
    // Off before the helper is added, so the helper first wakes when the test switches the panel
    // on. The panel's name counts as well: the home panel test depends on it.
    engine::GameObject* panel = engine::GameObject::Create(name);
    panel->SetActive(false);
    panel->AddComponent<Helper>();
    return panel;
  }
  int HomeAdsOpened() const {
    int opened = 0;
    // load_msg goes through openYsAd too, so the home ad has to be picked out by its position.
    for (const auto& position : device->PositionsOf("openYsAd")) opened += position == "mini_video" ? 1 : 0;
    return opened;
  }
  int HomeAdsClosed() const {
    int closed = 0;
    for (const auto& position : device->PositionsOf("closeAd")) closed += position == "mini_video" ? 1 : 0;
    return closed;
  }

  NalvexManager* manager;
};

TEST_F(ScreenHelpersTest, BannerAndBottomAdFollowTheirObjects) {
  engine::GameObject* screen = Panel<ShowOrHideBanner>("ResultPanel");
  screen->SetActive(true);
  // No frame is stepped in this test; the helpers act during SetActive itself.
  screen->SetActive(false);
  EXPECT_EQ(device->PositionsOf("openAd"), std::vector<std::string>{"banner"});
  EXPECT_EQ(device->PositionsOf("closeAd"), std::vector<std::string>{"banner"});

  engine::GameObject* message = Panel<ShowOrHideMSG>("MessagePanel");
  message->SetActive(true);
  EXPECT_EQ(device->PositionsOf("openYsAd"), std::vector<std::string>{"load_msg"});
  message->SetActive(false);
  EXPECT_EQ(device->PositionsOf("closeAd").back(), "load_msg");
}

TEST_F(ScreenHelpersTest, TheHomePanelReportsItselfAndCarriesTheHomeAd) {
  engine::GameObject* home = Panel<ShowOrHideNalvex>("HomePanel");
  EXPECT_EQ(device->CallCount("TJCustomEvent"), 0) << "reported when it wakes";
  home->SetActive(true);
  EXPECT_EQ(device->PositionsOf("TJCustomEvent"), std::vector<std::string>{"app_home_show"});
  EXPECT_EQ(HomeAdsOpened(), 1);
  home->SetActive(false);
  EXPECT_EQ(HomeAdsClosed(), 1);

  // Same helper, other name: the event count stays at 1.
  Panel<ShowOrHideNalvex>("ShopPanel")->SetActive(true);
  EXPECT_EQ(device->CallCount("TJCustomEvent"), 1) << "only the home panel reports";
}

TEST_F(ScreenHelpersTest, SettingsAndExitDialogMakeRoomForEachOtherOverTheHomeAd) {
  // Stays open for the whole test and accounts for the first opening; the dialogs below then take
  // the home ad away and give it back.
  Panel<ShowOrHideNalvex>("HomePanel")->SetActive(true);
  engine::GameObject* settings = Panel<CheckNalvex>("SettingPanel");
  engine::GameObject* exit = Panel<CheckNalvex>("ExitPanel");

  settings->SetActive(true);
  EXPECT_TRUE(manager->isSettingWindow);
  EXPECT_EQ(HomeAdsClosed(), 1);
  settings->SetActive(false);
  EXPECT_FALSE(manager->isSettingWindow);
  EXPECT_EQ(HomeAdsOpened(), 2) << "back when the settings close";

  // The overlapping case: with both dialogs open, closing the exit dialog must not bring the ad
  // back over the settings. The count stays at 2 until the settings close as well and make it 3.
  settings->SetActive(true);
  exit->SetActive(true);
  EXPECT_TRUE(manager->isExitWindow);
  exit->SetActive(false);
  EXPECT_EQ(HomeAdsOpened(), 2) << "not while the settings are still open";
  EXPECT_FALSE(manager->isExitWindow);
  settings->SetActive(false);
  EXPECT_EQ(HomeAdsOpened(), 3);

  // With the settings closed, the exit dialog alone gives the ad back, for the fourth opening.
  exit->SetActive(true);
  exit->SetActive(false);
  EXPECT_EQ(HomeAdsOpened(), 4) << "the exit dialog gives it back over an open home panel";
}

}  // namespace
