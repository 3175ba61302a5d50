/*
 * Checks toggles, toggle groups, input fields, scroll lists and the way texts register their
 * characters. Clicks go in by object name through Ui::Click, while text, keys and drags are fed to
 * Input and take effect when the scene is stepped. ControlsTest starts with a bare scene, and
 * ScrollListTest builds a list taller than its view. Most tests compare the control's state with
 * what its listeners were told.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/input/Input.h"
#include "engine/render/FontGlyphs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace {

using engine::Input;
using engine::KeyCode;

class ControlsTest : public ::testing::Test {
 protected:
  // Builds a box with a smaller checkmark as its child and joins the toggle to the group, if one
  // is given. The checkmark is drawn over the box, so it is taken out of raycasts to leave the hit
  // to the toggle's own image.
  engine::Toggle* AddToggle(const std::string& name, glm::vec2 position, engine::ToggleGroup* group = nullptr) {
    auto* object = scene.AddImage(name, position, {100, 100});
    auto* toggle = object->AddComponent<engine::Toggle>();
    auto* check = scene.AddImage(name + "Check", {0, 0}, {50, 50}, object)->GetComponent<engine::Image>();
    check->SetRaycastTarget(false);
    toggle->SetGraphic(check);
    toggle->SetGroup(group);
    return toggle;
  }
  UiTestScene scene;
};

TEST_F(ControlsTest, ToggleFlipsOnClickAndShowsItsCheckmarkOnlyWhileOn) {
  auto* toggle = AddToggle("Sound", {0, 0});
  std::vector<bool> told;
  toggle->onValueChanged.AddListener([&](const bool& on) { told.push_back(on); });
  EXPECT_FLOAT_EQ(toggle->graphic()->crossFadeAlpha(), 0.0f);
  EXPECT_TRUE(engine::Ui::Click("Sound"));
  EXPECT_TRUE(toggle->isOn());
  EXPECT_FLOAT_EQ(toggle->graphic()->crossFadeAlpha(), 1.0f);
  EXPECT_TRUE(engine::Ui::Click("Sound"));
  // The two clicks have told true and then false. This call turns the toggle on silently, so the
  // next one finds nothing to change and the list stays at two entries.
  toggle->SetIsOnWithoutNotify(true);
  toggle->SetIsOn(true);  // no change: nothing told
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST_F(ControlsTest, ToggleGroupKeepsOneOnAndRefusesSwitchingItOff) {
  auto* group = scene.canvasObject->AddComponent<engine::ToggleGroup>();
  auto* first = AddToggle("Tab1", {-150, 0}, group);
  auto* second = AddToggle("Tab2", {150, 0}, group);
  first->SetIsOn(true);
  engine::Ui::Click("Tab2");
  EXPECT_FALSE(first->isOn());
  EXPECT_TRUE(second->isOn());
  // A second click on the active tab would switch it off, but the group refuses because no other
  // toggle would be on. SetAllowSwitchOff below lifts that rule.
  engine::Ui::Click("Tab2");
  EXPECT_TRUE(second->isOn());
  EXPECT_EQ(group->ActiveToggle(), second);
  group->SetAllowSwitchOff(true);
  engine::Ui::Click("Tab2");
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ControlsTest, InputFieldTakesTypedTextWhileFocusedAndEndsOnReturnOrAPressElsewhere) {
  auto* object = scene.AddImage("Name", {0, 200}, {300, 80});
  auto* field = object->AddComponent<engine::InputField>();
  auto* label = object->AddChild("Text")->AddComponent<engine::Text>();
  auto* hint = object->AddChild("Placeholder")->AddComponent<engine::Text>();
  field->SetTextComponent(label);
  field->SetPlaceholder(hint);
  field->SetCharacterLimit(4);
  std::vector<std::string> ended;
  field->onEndEdit.AddListener([&](const std::string& text) { ended.push_back(text); });

  Input::FeedText("x");  // not focused: ignored
  scene.Step();
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(engine::Ui::Click("Name"));
  EXPECT_TRUE(field->isFocused());
  // The tab is a control character and is dropped, so three characters arrive.
  Input::FeedText("あb\tc");
  scene.Step();
  scene.Step();
  EXPECT_EQ(field->text(), "あbc");
  EXPECT_EQ(label->text(), std::string("あbc") + engine::InputField::kCaret) << "the caret shows after a change";
  EXPECT_FLOAT_EQ(hint->crossFadeAlpha(), 0.0f);
  // Three of the four places are taken, so just the d fits. Counted as UTF-8 bytes the text would
  // already be over the limit, since its first character takes three.
  Input::FeedText("defg");  // the limit counts characters
  scene.Step();
  EXPECT_EQ(field->text(), "あbcd");
  for (int frame = 0; frame < 36; ++frame) scene.Step();
  EXPECT_EQ(label->text(), "あbcd") << "the caret blinks";
  // Backspace goes down in one frame and is released in the next, together with the press of
  // Return. It removes the d, and Return then ends the edit with the remaining text.
  Input::FeedKey(KeyCode::Backspace, true);
  scene.Step();
  Input::FeedKey(KeyCode::Backspace, false);
  Input::FeedKey(KeyCode::Return, true);
  scene.Step();
  scene.Step();
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"あbc"}));
  EXPECT_EQ(label->text(), "あbc") << "no caret after the edit";

  engine::Ui::Click("Name");
  // The point is near a corner of the screen, outside the field. Losing focus this way also
  // reports the end of the edit, hence two entries.
  scene.Tap({10, 10});  // a press elsewhere
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended.size(), 2u);
}

// Sets up a list 400 tall with content 1000 tall and one button at its top. The content hangs from
// the top edge of the viewport, so its anchored y is the distance scrolled and runs from 0 to 600.
class ScrollListTest : public ::testing::Test {
 protected:
  ScrollListTest() {
    // Constant pixel size keeps canvas units and pixels equal.
    scene.canvasObject->GetComponent<engine::CanvasScaler>()->SetUiScaleMode(
        engine::CanvasScaler::ScaleMode::ConstantPixelSize);
    auto* list = scene.AddImage("List", {0, 0}, {300, 400});
    scroll = list->AddComponent<engine::ScrollRect>();
    auto* viewport = list->AddChild("Viewport");
    viewport->AddComponent<engine::RectTransform>()->SetStretch();
    viewport->AddComponent<engine::RectMask2D>();
    auto* content = viewport->AddChild("Content");
    contentRect = content->AddComponent<engine::RectTransform>();
    // The anchors span the viewport's top edge, so a width delta of 0 means as wide as the
    // viewport, while the height is the delta itself.
    contentRect->SetAnchors({0, 1}, {1, 1});
    contentRect->SetPivot({0.5f, 1});
    contentRect->SetSizeDelta({0, 1000});
    row = scene.AddButton("Row", {0, -50}, {300, 100}, content);
    auto* rowRect = row->GetComponent<engine::RectTransform>();
    // Anchored to the top of the content with its centre 50 below, the row covers the first 100
    // units.
    rowRect->SetAnchors({0.5f, 1}, {0.5f, 1});
    row->onClick.AddListener([this] { ++rowClicks; });
  }

  UiTestScene scene;
  engine::ScrollRect* scroll = nullptr;
  engine::RectTransform* contentRect = nullptr;
  engine::Button* row = nullptr;
  int rowClicks = 0;
};

TEST_F(ScrollListTest, NormalisedPositionMovesTheContentBetweenTopAndBottom) {
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
  scroll->SetVerticalNormalizedPosition(0.0f);
  EXPECT_NEAR(contentRect->anchoredPosition().y, 600.0f, 1e-3f);  // 1000 tall in a 400 view
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(contentRect->anchoredPosition().y, 300.0f, 1e-3f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
  // A value outside 0 to 1 is clamped, so 7 ends up at the top.
  scroll->SetVerticalNormalizedPosition(7.0f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
}

TEST_F(ScrollListTest, DraggingScrollsTheListWithinItsBoundsAndDoesNotClickTheRowUnderIt) {
  // A screen point taken before scrolling. It does not follow the row, so it meets the row again
  // once the list is back at the top.
  const glm::vec2 onRow = row->GetComponent<engine::RectTransform>()->screenCenter();
  Input::FeedPointer(onRow, true);
  scene.Step();
  // The pointer moves 150 pixels, and the content moves the same 150 units because this fixture
  // keeps the two equal.
  Input::FeedPointer(onRow + glm::vec2(0, 150), true);  // drag upwards: the list scrolls down
  scene.Step();
  EXPECT_TRUE(scroll->isDragging());
  EXPECT_NEAR(contentRect->anchoredPosition().y, 150.0f, 1e-3f);
  Input::FeedPointer(onRow + glm::vec2(0, 5000), true);  // held at the bottom
  scene.Step();
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
  Input::FeedPointer(onRow + glm::vec2(0, 5000), false);
  scene.Step();
  EXPECT_FALSE(scroll->isDragging());
  EXPECT_EQ(rowClicks, 0);

  scroll->SetVerticalNormalizedPosition(1.0f);
  scene.Tap(onRow);  // a tap without moving still clicks the row
  EXPECT_EQ(rowClicks, 1);
}

TEST_F(ScrollListTest, RowsScrolledOutOfTheViewportCannotBeTapped) {
  // The content has moved up by 600 and the row is 100 tall, so the whole row lies outside the
  // mask.
  scroll->SetVerticalNormalizedPosition(0.0f);  // the first row is now above the viewport
  EXPECT_FALSE(engine::Ui::Click("Row"));
  EXPECT_EQ(rowClicks, 0);
}

}  // namespace

TEST_F(ControlsTest, ATextJoinsTheFontWhenItIsSetSoItShowsOnItsFirstFrame) {
  // The glyph set is shared static state. It is cleared first so that the check before SetText
  // means something, and again at the end for the tests that follow.
  engine::FontGlyphs::Reset();
  auto* label = scene.canvasObject->AddChild("Label")->AddComponent<engine::Text>();
  EXPECT_FALSE(engine::FontGlyphs::Contains(U'继'));
  label->SetText("继续");
  // No frame has been stepped since SetText, so the characters must have been registered by the
  // call itself.
  EXPECT_TRUE(engine::FontGlyphs::Contains(U'继'));
  EXPECT_TRUE(engine::FontGlyphs::Contains(U'续'));
  engine::FontGlyphs::Reset();
}
