/*
 * Checks how canvas units become screen pixels, from the scaler's factor through anchors, pivot,
 * offset, scale and rotation to the final bounds. The scaler test asks for factors directly, while
 * the rectangle tests place objects on the fixture's canvas and compare pixel bounds or unit
 * sizes. Two tests change the global screen size and set it back at the end, because the others
 * count on 540 by 960.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/vec2.hpp>

#include "UiTestScene.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace {

// Comes to 0.84375 pixels for a canvas unit. Tests multiply unit sizes by it wherever they expect
// pixels; rect() values stay in units and are compared without it.
constexpr float Scale = 540.0f / 640.0f;  // the reference canvas on the headless screen, width matched

void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST(CanvasScalerTest, ScaleFactorMatchesWidthHeightOrABlend) {
  engine::Runtime runtime;
  auto* scaler = engine::GameObject::Create("Canvas")->AddComponent<engine::CanvasScaler>();
  struct Case {
    glm::vec2 screen;
    float match;
    float expected;
  };
  // Match 0 uses the width ratio and match 1 the height ratio. In between, the ratios blend by
  // multiplication: at 0.5, 2.4 and about 1.803 give the root of their product, about 2.08, not
  // their plain mean of 2.10. A screen without width yields 1 instead of a zero scale.
  const Case cases[] = {
      {{540, 960}, 0.0f, 540.0f / 640.0f},
      {{540, 960}, 1.0f, 960.0f / 1136.0f},
      {{1280, 2272}, 0.5f, 2.0f},
      {{1536, 2048}, 0.5f, std::sqrt(1536.0f / 640.0f * 2048.0f / 1136.0f)},
      {{0, 960}, 0.0f, 1.0f},
  };
  for (const Case& c : cases) {
    scaler->SetMatchWidthOrHeight(c.match);
    EXPECT_NEAR(scaler->ScaleFactorFor(c.screen), c.expected, 1e-4f) << c.screen.x << "x" << c.screen.y;
  }
  // From here the screen no longer matters: the same 540 by 960 that gave 0.84375 at match 0 must
  // now return the set factor.
  scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ConstantPixelSize);
  scaler->SetScaleFactor(2.0f);
  EXPECT_FLOAT_EQ(scaler->ScaleFactorFor({540, 960}), 2.0f);
}

class RectTransformTest : public ::testing::Test {
 protected:
  UiTestScene scene;
};

TEST_F(RectTransformTest, AnchorsPivotAndOffsetPlaceTheRectangleInCanvasUnits) {
  auto* object = scene.canvasObject->AddChild("Corner");
  auto* rect = UiTestScene::Place(object, {10, 20}, {100, 50});
  rect->SetAnchors({0, 0}, {0, 0});
  rect->SetPivot({0, 0});
  const engine::UiRect bounds = rect->screenBounds();
  // Offset (10, 20) lands at pixel (8.4375, 16.875), measured from the bottom left corner with y
  // going up.
  ExpectNear(bounds.min, glm::vec2(10, 20) * Scale);
  ExpectNear(bounds.max, glm::vec2(110, 70) * Scale);

  // Top right anchor, pivot at the top right: the box hangs into the screen from that corner.
  rect->SetAnchors({1, 1}, {1, 1});
  rect->SetPivot({1, 1});
  rect->SetAnchoredPosition({0, 0});
  ExpectNear(rect->screenBounds().max, {540, 960});
  ExpectNear(rect->screenBounds().min, glm::vec2(540, 960) - glm::vec2(100, 50) * Scale);
}

TEST_F(RectTransformTest, StretchedChildFollowsItsParentWithInsets) {
  auto* parent = scene.canvasObject->AddChild("Panel");
  UiTestScene::Place(parent, {0, 0}, {400, 200});
  auto* child = parent->AddChild("Inner");
  auto* rect = child->AddComponent<engine::RectTransform>();
  rect->SetStretch();
  // On stretched anchors the delta is added to the parent's size, so negative values act as
  // insets: 400 - 20 and 200 - 40.
  rect->SetSizeDelta({-20, -40});
  EXPECT_FLOAT_EQ(rect->rect().width(), 380.0f);
  EXPECT_FLOAT_EQ(rect->rect().height(), 160.0f);
  ExpectNear(rect->screenCenter(), {270, 480});
  // Axis 1 is the height. The value is the resulting size, not a delta, so it comes out as 100
  // although the anchors still stretch over a parent 200 high.
  rect->SetSizeWithCurrentAnchors(1, 100.0f);
  EXPECT_FLOAT_EQ(rect->rect().height(), 100.0f);
}

TEST_F(RectTransformTest, ScaleAndRotationTurnAboutThePivot) {
  auto* object = scene.canvasObject->AddChild("Spinner");
  auto* rect = UiTestScene::Place(object, {0, 0}, {100, 50});
  rect->SetLocalScale({2, 2, 1});
  ExpectNear(rect->screenBounds().size(), glm::vec2(200, 100) * Scale);
  rect->SetLocalRotationDegrees(90.0f);
  EXPECT_NEAR(rect->localRotationDegrees(), 90.0f, 1e-3f);
  ExpectNear(rect->screenBounds().size(), glm::vec2(100, 200) * Scale);
  ExpectNear(rect->screenCenter(), {270, 480});
  // A point inside the turned box but outside the unturned one.
  EXPECT_TRUE(rect->ContainsScreenPoint({270, 480 + 90 * Scale}));
  // Scaled and turned, the box reaches 100 units up from its pivot but only 50 sideways, so 90
  // units is inside upwards and outside to the right.
  EXPECT_FALSE(rect->ContainsScreenPoint({270 + 90 * Scale, 480}));
}

TEST_F(RectTransformTest, ScreenSizeChangesTheLayout) {
  engine::Ui::SetScreenSize({1080, 1920});
  auto* rect = scene.canvasObject->AddComponent<engine::RectTransform>();
  EXPECT_FLOAT_EQ(rect->rect().width(), 640.0f);
  // The factor is 1080 / 640 = 1.6875, so the width stays at 640 units and 1920 pixels become
  // about 1137.8.
  EXPECT_FLOAT_EQ(rect->rect().height(), 1920.0f / (1080.0f / 640.0f));
  engine::Ui::SetScreenSize({540, 960});
}

// The window front-end only sets the engine's screen size; the UI must follow it.
TEST_F(RectTransformTest, TheUiLaysOutForTheEnginesScreenSize) {
  engine::Screen::SetSize(1080, 1920);
  EXPECT_EQ(engine::Ui::screenSize(), glm::vec2(1080, 1920));
  auto* rect = scene.canvasObject->AddComponent<engine::RectTransform>();
  EXPECT_FLOAT_EQ(rect->rect().height(), 1920.0f / (1080.0f / 640.0f));
  engine::Screen::SetSize(engine::Screen::DefaultWidth, engine::Screen::DefaultHeight);
}

}  // namespace
