/*
 * Checks how the game asks before it quits, from the escape key and from the window's close
 * request. Both routes lead to the exit panel held by NalvexManager, or to the SDK's own dialog
 * when the simulated device supports one. The quit request is process-wide, so the fixture clears
 * it before and after each test.
 */
#include "content/screens/ExitPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/screens/SettingPanel.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/Ui.h"
#include "game/popups/ExitView.h"
#include "game/popups/SettingView.h"
#include "game/sdk/NalvexManager.h"
#include "tests/content/screens/ScreenTestScene.h"

namespace {

// Null when there is no manager, so a missing panel simply counts as not shown.
engine::GameObject* ExitPanelObject() {
  return NalvexManager::instance ? NalvexManager::instance->exitPanel.get() : nullptr;
}

bool ExitPanelShown() {
  engine::GameObject* panel = ExitPanelObject();
  return panel && panel->activeInHierarchy();
}

class ExitPanelTest : public ::testing::Test {
 protected:
  ExitPanelTest() : ExitPanelTest(Nalvex::DesktopSdkConfig{}) {}
  // The device's abilities are fixed when the scene is built, so a derived fixture passes its
  // config in through this constructor.
  explicit ExitPanelTest(Nalvex::DesktopSdkConfig config) : scene(std::move(config)) {
    engine::Application::ResetQuitRequest();
  }
  ~ExitPanelTest() override { engine::Application::ResetQuitRequest(); }

  // Press and release each get a frame, so the next call is seen as a new press and not as a held
  // key.
  void PressEscape() {
    engine::Input::FeedKey(engine::KeyCode::Escape, true);
    scene.game->Step();
    engine::Input::FeedKey(engine::KeyCode::Escape, false);
    scene.game->Step();
  }

  ScreenTestScene scene;
};

TEST_F(ExitPanelTest, EscapeOpensItAndItsThreeButtonsCloseItOrQuit) {
  ASSERT_NE(ExitPanelObject(), nullptr);
  EXPECT_FALSE(ExitPanelShown());
  PressEscape();
  ASSERT_TRUE(ExitPanelShown());
  const std::vector<std::string> ads = scene.device->PositionsOf("isAdBeOpenInLevel");
  EXPECT_NE(std::find(ads.begin(), ads.end(), ExitView::kExitAdPosition), ads.end()) << "its interstitial is asked for";

  for (const char* closer : {ExitView::kAgainButtonName, ExitView::kCloseButtonName}) {
    SCOPED_TRACE(closer);
    // The panel is still open from above on the first pass; the first closer shuts it, so the
    // second pass has to open it again.
    if (!ExitPanelShown()) PressEscape();
    scene.game->Step();
    ASSERT_TRUE(engine::Ui::Click(closer));
    EXPECT_FALSE(ExitPanelShown());
    EXPECT_FALSE(engine::Application::IsQuitRequested());
  }
  PressEscape();
  scene.game->Step();
  ASSERT_TRUE(engine::Ui::Click(ExitView::kExitButtonName));
  EXPECT_FALSE(ExitPanelShown());
  EXPECT_TRUE(engine::Application::IsQuitRequested());
}

// The window's close button asks first; pressed again while it asks, it closes.
TEST_F(ExitPanelTest, TheWindowsCloseButtonOpensItAndASecondPressCloses) {
  SettingView* settings = SettingPanel::Build(scene.canvas());
  settings->gameObject()->SetActive(true);
  scene.game->Step();
  // False means that the window must stay open because the player is being asked.
  EXPECT_FALSE(engine::Application::RequestClose());
  EXPECT_TRUE(ExitPanelShown());
  EXPECT_FALSE(settings->gameObject()->activeSelf()) << "the settings panel makes way";
  EXPECT_TRUE(engine::Application::RequestClose());
}

class SdkExitDialogTest : public ExitPanelTest {
 protected:
  // Static, because it is called before the base fixture has been constructed.
  static Nalvex::DesktopSdkConfig SupportsExit() {
    Nalvex::DesktopSdkConfig config;
    config.supportsExit = true;
    return config;
  }
  SdkExitDialogTest() : ExitPanelTest(SupportsExit()) {}
};

TEST_F(SdkExitDialogTest, TheSdksOwnExitDialogReplacesTheGamesOne) {
  PressEscape();
  EXPECT_EQ(scene.device->CallCount("openExitGame"), 1);
  EXPECT_FALSE(ExitPanelShown());
  EXPECT_TRUE(engine::Application::RequestClose()) << "the window closes as the SDK's dialog would";
  // The close request goes through the SDK too, which raises the count from 1 to 2.
  EXPECT_EQ(scene.device->CallCount("openExitGame"), 2);
}

}  // namespace
