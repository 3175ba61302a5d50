/*
 * Checks the bookkeeping the popup manager does around dialogs: the open count, the stack of
 * displayed objects, the input blocker, and the wallet and loading overlays. Dialogs are made
 * through the scene's manager, and the tests compare what changes at once with what changes only
 * after frames have run. The last test needs no manager and lights a key panel in a runtime of its
 * own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupTestScene.h"
#include "engine/core/Ref.h"
#include "support/LogCapture.h"

namespace {

class PopupManagerTest : public ::testing::Test {
 protected:
  LogCapture log;
  PopupTestScene scene;
};

TEST_F(PopupManagerTest, CreatingADialogRaisesTheBlockerCountsAndStacksIt) {
  EXPECT_FALSE(scene.BlockerShown());
  CommonPopup* first = scene.OpenBox();
  CommonPopup* second = scene.OpenBox();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(scene.BlockerShown());
  EXPECT_EQ(scene.manager->PopupCount(), 2);
  ASSERT_EQ(scene.manager->displayedStack().size(), 2u);
  EXPECT_EQ(scene.manager->displayedStack().back().get(), second->gameObject()) << "most recent on top";
  EXPECT_EQ(first->transform()->parent(), scene.manager->_root.get());
}

TEST_F(PopupManagerTest, ClosingOneOfTwoDialogsCountsDownAndHidesTheBlocker) {
  CommonPopup* first = scene.OpenBox();
  scene.OpenBox();
  // Both boxes get their first frame before one is hidden; neither has been shown with Show.
  scene.Frames(1);
  first->Hide();
  scene.AnimationFrames();
  EXPECT_EQ(scene.manager->PopupCount(), 1);
  EXPECT_FALSE(scene.BlockerShown()) << "even though a dialog is still open";
  EXPECT_EQ(scene.manager->displayedStack().size(), 2u) << "the stack is not popped";
  // The stack holds references, so the entry of a destroyed dialog stays in place and reads as
  // null.
  EXPECT_EQ(scene.manager->displayedStack().front().get(), nullptr);
}

// Both ways of lowering the count stop at 0: a decrease from 0, and a negative value set directly.
TEST_F(PopupManagerTest, TheCountNeverGoesBelowZero) {
  scene.manager->DecreaseCount();
  EXPECT_EQ(scene.manager->PopupCount(), 0);
  scene.manager->SetPopupCount(-3);
  EXPECT_EQ(scene.manager->PopupCount(), 0);
}

// The count, blocker and stack are reset at once, but the dialogs are checked a frame later. Each
// then counts itself down as well, which would take 0 to -2 without the lower limit.
TEST_F(PopupManagerTest, RemoveAllDestroysEveryDialog) {
  engine::Ref<CommonPopup> first = scene.OpenBox();
  engine::Ref<CommonPopup> second = scene.OpenBox();
  scene.manager->RemoveAll();
  EXPECT_EQ(scene.manager->PopupCount(), 0);
  EXPECT_FALSE(scene.BlockerShown());
  EXPECT_TRUE(scene.manager->displayedStack().empty());
  scene.Frames(1);
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
  EXPECT_EQ(scene.manager->PopupCount(), 0) << "their own count-down stops at 0";
}

// The scene registers a template for the common box only, so this load fails. Create returns null
// and logs the path, and the count is left alone because no dialog was made.
TEST_F(PopupManagerTest, AMissingTemplateGivesNothingAndLeavesTheBlockerUp) {
  EXPECT_EQ(scene.manager->Create<CommonPopup>(Popup::SelectBoxPopup), nullptr);
  EXPECT_TRUE(log.Contains("BuildIn/Prefabs/Popup/SelectBoxPopup"));
  EXPECT_TRUE(scene.BlockerShown());
  EXPECT_EQ(scene.manager->PopupCount(), 0);
}

TEST_F(PopupManagerTest, TheWalletFlagShowsTheCoinOverlayAsItLastWas) {
  // The amount is set while the overlay is inactive; showing it must not reset the text.
  scene.wallet->SetCoin(1234);
  scene.manager->Create<CommonPopup>(Popup::Common, true);
  EXPECT_TRUE(scene.wallet->gameObject()->activeSelf());
  EXPECT_EQ(scene.wallet->_coin->text(), "1234");
}

TEST_F(PopupManagerTest, TheLoadingIndicatorIsHiddenBeforeTheFirstFrame) {
  // The fixture leaves the indicator active, and the manager switches it off during the first
  // frame.
  EXPECT_TRUE(scene.manager->IsLoading());
  scene.Frames(1);
  EXPECT_FALSE(scene.manager->IsLoading());
  scene.manager->ShowLoading();
  EXPECT_TRUE(scene.manager->IsLoading());
  scene.manager->HideLoading();
  EXPECT_FALSE(scene.loading->activeSelf());
}

// The scene makes no game manager, so these calls leave the wallet inactive, as the fixture built
// it.
TEST_F(PopupManagerTest, WithoutAGameManagerTheOverlaysStayAsTheyAre) {
  scene.manager->ShowWallet();
  scene.manager->ShowKey(2);
  EXPECT_FALSE(scene.wallet->gameObject()->activeSelf());
}

TEST(KeyPanelTest, LightsAtMostThreeKeys) {
  engine::Runtime runtime;
  auto* panel = engine::GameObject::Create("Key")->AddComponent<KeyPanel>();
  for (size_t i = 0; i < panel->keys.size(); ++i)
    panel->keys[i] = panel->gameObject()->AddChild("Key" + std::to_string(i));
  const auto lit = [&] {
    int n = 0;
    for (const auto& key : panel->keys) n += key->activeSelf() ? 1 : 0;
    return n;
  };
  // The order matters: 5 lights three keys and the 0 after it must clear them, as must -1 after 3.
  // Ending on 1 sets up the two checks below the loop.
  const std::vector<std::pair<int, int>> cases = {{5, 3}, {0, 0}, {2, 2}, {3, 3}, {-1, 0}, {1, 1}};
  for (const auto& [keys, expected] : cases) {
    panel->Init(keys);
    EXPECT_EQ(lit(), expected) << keys;
  }
  EXPECT_TRUE(panel->keys[0]->activeSelf());
  EXPECT_FALSE(panel->keys[1]->activeSelf()) << "Init resets before lighting";
}

}  // namespace
