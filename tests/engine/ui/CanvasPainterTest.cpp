/*
 * Checks the list of paint commands that the UI produces for a scene. A test builds objects
 * through UiTestScene, calls Paint and inspects the type, order and contents of the commands.
 * Boxes are expected in screen pixels with y growing downward, although anchors and pivots are set
 * with y growing upward.
 */
#include <gtest/gtest.h>

#include <variant>

#include "UiTestScene.h"
#include "engine/render/Sprite.h"
#include "engine/render/UiPaintList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

namespace {

// Pixels per canvas unit in the test scene, 0.84375: a box 200 units wide covers 168.75 pixels.
constexpr float Scale = 540.0f / 640.0f;

class CanvasPainterTest : public ::testing::Test {
 protected:
  // Fills a new list from the live scene on each call, so a test can change a component and paint
  // again without old commands in the way.
  engine::UiPaintList Paint() {
    engine::UiPaintList list;
    engine::Ui::PaintAll(list);
    return list;
  }
  UiTestScene scene;
};

TEST_F(CanvasPainterTest, PaintsInHierarchyOrderWithTopLeftBoxes) {
  auto* back = scene.AddImage("Back", {0, 0}, {200, 100});
  auto* label = back->AddChild("Label");
  label->AddComponent<engine::RectTransform>()->SetStretch();
  label->AddComponent<engine::Text>()->SetText("关卡 1");
  auto* corner = scene.AddImage("Corner", {0, 0}, {100, 100});
  auto* rect = corner->GetComponent<engine::RectTransform>();
  // With y up, (0, 1) is the top left corner. Anchors and pivot both sit there, so the box starts
  // at pixel (0, 0).
  rect->SetAnchors({0, 1}, {0, 1});
  rect->SetPivot({0, 1});

  const auto list = Paint();
  ASSERT_EQ(list.size(), 3u);
  const auto& backImage = std::get<engine::UiPaintImage>(list.commands()[0]);
  // The image is centred on pixel (270, 480), so its left edge is 270 - 84.375 = 185.625.
  EXPECT_NEAR(backImage.box.min.x, 270 - 100 * Scale, 1e-3);
  EXPECT_NEAR(backImage.box.min.y, 480 - 50 * Scale, 1e-3);
  const auto& text = std::get<engine::UiPaintText>(list.commands()[1]);
  EXPECT_EQ(text.text, "关卡 1");
  // No font size was set, so this is the default of 28 scaled to pixels, 23.625.
  EXPECT_NEAR(text.fontSize, 28 * Scale, 1e-3);
  const auto& cornerImage = std::get<engine::UiPaintImage>(list.commands()[2]);
  EXPECT_NEAR(cornerImage.box.min.x, 0, 1e-3);
  EXPECT_NEAR(cornerImage.box.min.y, 0, 1e-3);  // the top left of the screen
  EXPECT_NEAR(cornerImage.box.max.y, 100 * Scale, 1e-3);
}

TEST_F(CanvasPainterTest, RoundedImageWithoutASpriteIsADrawnDiscAndWithOneStaysAPicture) {
  auto* disc = scene.AddImage("Disc", {0, 0}, {280, 200})->GetComponent<engine::Image>();
  disc->SetColor({1, 1, 1, 0.22f});
  disc->SetRounded(true);
  auto list = Paint();
  ASSERT_EQ(list.size(), 1u);
  const auto& rect = std::get<engine::UiPaintRect>(list.commands()[0]);
  EXPECT_NEAR(rect.cornerRadius, 100 * Scale, 1e-3);  // half the short side
  EXPECT_NEAR(rect.box.size().x, 280 * Scale, 1e-3);
  EXPECT_FLOAT_EQ(rect.color.a, 0.22f);
  // The rounded flag stays on. Having a sprite is what turns the command from a rectangle into an
  // image.
  disc->SetSprite(std::make_shared<engine::Sprite>("UI/Circle", glm::vec2(64)));
  list = Paint();
  EXPECT_TRUE(std::holds_alternative<engine::UiPaintImage>(list.commands()[0]));
}

TEST_F(CanvasPainterTest, CanvasGroupAlphaMultipliesDownAndZeroLeavesTheSubtreeOut) {
  auto* panel = scene.AddImage("Panel", {0, 0}, {200, 200});
  auto* group = panel->AddComponent<engine::CanvasGroup>();
  scene.AddImage("Icon", {0, 0}, {50, 50}, panel)->GetComponent<engine::Image>()->SetColor({1, 0, 0, 0.5f});
  group->SetAlpha(0.5f);
  auto list = Paint();
  ASSERT_EQ(list.size(), 2u);
  // The group's 0.5 multiplies the icon's own 0.5. Command 0 is the panel and command 1 its child.
  EXPECT_FLOAT_EQ(std::get<engine::UiPaintImage>(list.commands()[1]).color.a, 0.25f);
  group->SetAlpha(0.0f);
  EXPECT_TRUE(Paint().empty());
}

TEST_F(CanvasPainterTest, DisabledButtonIsTintedAndMaskClipsItsChildren) {
  auto* viewport = scene.AddImage("Viewport", {0, 0}, {300, 300});
  viewport->AddComponent<engine::RectMask2D>();
  auto* button = scene.AddButton("Row", {0, 0}, {100, 100}, viewport);
  button->SetInteractable(false);
  const auto list = Paint();
  // The commands are the viewport's own image, the clip push, the row and the clip pop. The mask
  // therefore applies to the children and not to the image of the object that carries it.
  ASSERT_EQ(list.size(), 4u);
  EXPECT_TRUE(std::holds_alternative<engine::UiPushClip>(list.commands()[1]));
  const auto& row = std::get<engine::UiPaintImage>(list.commands()[2]);
  EXPECT_FLOAT_EQ(row.color.a, 0.5f);
  EXPECT_FLOAT_EQ(row.color.r, 0.78f);
  EXPECT_TRUE(std::holds_alternative<engine::UiPopClip>(list.commands()[3]));
}

}  // namespace
