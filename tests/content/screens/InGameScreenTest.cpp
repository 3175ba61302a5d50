/*
 * Builds the race screen without the rest of the game and measures where its stage label ends up
 * on several phone shapes. BoundsOf and Overlap compare the label's plate with the popup manager's
 * overlays in screen pixels. A second test checks that building the screen is enough to put the
 * label's characters into the font.
 */
#include "content/screens/InGameScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/popups/PopupManagerTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/FontGlyphs.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "game/popups/ZorvPopupManager.h"
#include "tests/support/LogCapture.h"

namespace {

engine::UiRect BoundsOf(const std::string& name) {
  const engine::GameObject* object = engine::GameObject::Find(name);
  EXPECT_NE(object, nullptr) << name;
  // After a missing object is reported, an empty rectangle lets the test go on to its other checks
  // instead of crashing.
  return object ? object->GetComponent<engine::RectTransform>()->screenBounds() : engine::UiRect{};
}

// Rectangles must share more than half a pixel in both directions to count as overlapping, so
// touching edges and rounding do not fail the test.
bool Overlap(const engine::UiRect& a, const engine::UiRect& b) {
  const engine::UiRect both = a.Intersect(b);
  return both.width() > 0.5f && both.height() > 0.5f;
}

// The stage label is read at a glance on any phone: on screen, near the top, never under the
// coin or key overlay of the popup manager.
TEST(InGameScreenTest, TheStageLabelSitsOnScreenClearOfTheCoinAndKeyOverlays) {
  LogCapture log;
  engine::Runtime runtime;
  PopupManagerTemplate::Register();
  PopupManagerTemplate::Instantiate();
  const InGameScreen::Built screen = InGameScreen::Build();
  ASSERT_NE(screen.stageLabel, nullptr);
  runtime.Step(1 / 60.0);
  ZorvPopupManager* popups = ZorvPopupManager::InstanceIfAny();
  ASSERT_TRUE(popups && popups->_wallet && popups->_key);
  // Both overlays are shown explicitly, so the label is compared with them as the player sees
  // them.
  popups->_wallet->Show();
  popups->_key->Show();

  const std::vector<glm::ivec2> screens = {{540, 960}, {1080, 2400}, {768, 1024}, {320, 480}};
  for (const glm::ivec2 size : screens) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    // The render size and the UI size are held separately and must be set together, or the layout
    // would be measured against the wrong screen.
    engine::Screen::SetSize(size.x, size.y);
    engine::Ui::SetScreenSize(glm::vec2(size));
    const engine::UiRect label = BoundsOf(InGameScreen::kStagePlateName);
    EXPECT_FALSE(Overlap(label, BoundsOf("Wallet")));
    EXPECT_FALSE(Overlap(label, BoundsOf("Key")));
    EXPECT_GE(label.min.x, 0.0f);
    EXPECT_LE(label.max.x, static_cast<float>(size.x));
    EXPECT_LE(label.max.y, static_cast<float>(size.y));
    // Y grows upwards, so the top band has the large values: on a 540x960 screen the plate must
    // start above 672.
    EXPECT_GT(label.min.y, static_cast<float>(size.y) * 0.7f) << "in the top band of the screen";
  }
  // Both sizes are global, so the defaults are put back for later tests.
  engine::Screen::SetSize(engine::Screen::DefaultWidth, engine::Screen::DefaultHeight);
  engine::Ui::SetScreenSize(engine::Screen::size());
}

TEST(InGameScreenTest, TheStageLabelsCharactersAreInTheFontBeforeItsFirstFrame) {
  engine::Runtime runtime;
  // Emptied before Build and checked without a step, so the characters found afterwards were added
  // by Build itself.
  engine::FontGlyphs::Reset();
  InGameScreen::Build();
  for (const char32_t c : std::u32string(U"关卡奖励0123456789")) EXPECT_TRUE(engine::FontGlyphs::Contains(c));
}

}  // namespace
