/*
 * Feeds raw key, stick, pointer and touch states into the engine's Input, steps a Runtime so that
 * they are processed, and checks what the Move and Touch actions report. The first fixture holds
 * and releases controls from a table, with and without a binding mask, and also covers disposal.
 * The second listens through callbacks and drives an on-screen stick built from UI objects,
 * comparing it with a gamepad stick. In both, what was fed is read only after a Step, and several
 * feeds before one Step count as a single change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenStick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "game/race/input/PlayerCharacterInput.h"

namespace {

using engine::Input;
using engine::KeyCode;

// One way a player works a control, and how the game hears it.
struct Control {
  // Names the control in failure messages and is also the key by which the scheme test looks it
  // up.
  const char* name;
  // Called with true to press and with false to let go; a control must undo its own press, or it
  // would leak into the next one.
  std::function<void(bool pressed)> work;
  glm::vec2 move;  // what "Move" reads while the control is held
  bool touch;      // whether "Touch" is held
};

std::vector<Control> EveryControl() {
  // The inner lambda copies the key code, because it is kept in the table and runs long after this
  // call has returned.
  const auto key = [](KeyCode code) { return [code](bool pressed) { Input::FeedKey(code, pressed); }; };
  return {
      {"W", key(KeyCode::W), {0, 1}, false},
      {"up arrow", key(KeyCode::UpArrow), {0, 1}, false},
      {"S", key(KeyCode::S), {0, -1}, false},
      {"down arrow", key(KeyCode::DownArrow), {0, -1}, false},
      {"A", key(KeyCode::A), {-1, 0}, false},
      {"left arrow", key(KeyCode::LeftArrow), {-1, 0}, false},
      {"D", key(KeyCode::D), {1, 0}, false},
      {"right arrow", key(KeyCode::RightArrow), {1, 0}, false},
      {"gamepad stick",
       [](bool pressed) { Input::FeedGamepadStick(pressed ? glm::vec2(0, 1) : glm::vec2(0)); },
       {0, 1},
       false},
      {"mouse button",
       [](bool pressed) {
         Input::FeedPointer({5, 5}, pressed);
       },
       {0, 0},
       true},
      {"gamepad trigger", [](bool pressed) { Input::FeedGamepadTrigger(pressed ? 1.0f : 0.0f); }, {0, 0}, true},
      {"touch",
       [](bool pressed) {
         // The same touch id is used for press and release, so that the release ends the touch
         // that the press began.
         Input::FeedTouch(1, {5, 5}, pressed);
       },
       {0, 0},
       true},
  };
}

class PlayerCharacterInputDefinitionTest : public ::testing::Test {
 protected:
  PlayerCharacterInputDefinitionTest() {
    Input::FeedGamepadConnected(true);
    input.Enable();
  }
  void Step() { runtime.Step(1.0 / 60.0); }
  // What the two actions read while the control is held, and whether both are back at rest once
  // it is let go.
  std::pair<glm::vec2, bool> Hold(const Control& control) {
    control.work(true);
    Step();
    // Read and copied before the release, which puts both actions back to rest.
    const std::pair<glm::vec2, bool> held{input.Player().Move().ReadValue<glm::vec2>(),
                                          input.Player().Touch().IsPressed()};
    control.work(false);
    Step();
    // Checked on each use of Hold, so a control that stays stuck is reported under its own name
    // and not as an odd value on the next one.
    EXPECT_EQ(input.Player().Move().ReadValue<glm::vec2>(), glm::vec2(0.0f)) << control.name << " let go";
    EXPECT_FALSE(input.Player().Touch().IsPressed()) << control.name << " let go";
    return held;
  }
  // Only the group is filled in, so the mask selects bindings by their scheme and says nothing
  // about particular actions or paths.
  engine::InputBinding Only(const engine::InputControlScheme& scheme) {
    engine::InputBinding mask;
    mask.groups = scheme.bindingGroup;
    return mask;
  }

  // Declared before the input, so the runtime is built first and destroyed last.
  engine::Runtime runtime;
  PlayerCharacterInput input;
};

TEST_F(PlayerCharacterInputDefinitionTest, EveryKeyStickButtonAndTouchDrivesItsAction) {
  for (const Control& control : EveryControl()) {
    const auto [move, touch] = Hold(control);
    EXPECT_NEAR(move.x, control.move.x, 1e-5f) << control.name;
    EXPECT_NEAR(move.y, control.move.y, 1e-5f) << control.name;
    EXPECT_EQ(touch, control.touch) << control.name;
  }
}

TEST_F(PlayerCharacterInputDefinitionTest, AControlSchemeLetsOnlyItsOwnDevicesThrough) {
  const auto controls = EveryControl();
  // The name has to be one from the table, as the search result is used without a check. Comparing
  // with a string_view compares the text, not the pointers.
  const auto byName = [&](std::string_view name) {
    return *std::find_if(controls.begin(), controls.end(), [&](const Control& c) { return c.name == name; });
  };
  // Each new mask replaces the one before, so the blocks below do not add up.
  input.SetBindingMask(Only(input.GamepadScheme()));
  EXPECT_EQ(Hold(byName("W")).first, glm::vec2(0.0f));
  EXPECT_FALSE(Hold(byName("mouse button")).second);
  EXPECT_TRUE(Hold(byName("gamepad trigger")).second);
  input.SetBindingMask(Only(input.KeyboardMouseScheme()));
  EXPECT_EQ(Hold(byName("W")).first, glm::vec2(0, 1));
  EXPECT_TRUE(Hold(byName("mouse button")).second);
  EXPECT_FALSE(Hold(byName("gamepad trigger")).second);
  // A finger and the mouse button both drive Touch, but they belong to different schemes, so the
  // keyboard and mouse mask keeps the finger out.
  EXPECT_FALSE(Hold(byName("touch")).second);
  input.SetBindingMask(Only(input.TouchScheme()));
  EXPECT_TRUE(Hold(byName("touch")).second);
  EXPECT_EQ(Hold(byName("D")).first, glm::vec2(0.0f));
  // No mask lets all schemes through again: D, which read zero under the touch mask just above,
  // now gives (1, 0).
  input.SetBindingMask(std::nullopt);
  EXPECT_EQ(Hold(byName("D")).first, glm::vec2(1, 0));
}

// Using the actions or enabling after Dispose throws instead of quietly doing nothing. The fixture
// still destroys the input afterwards, so its destructor has to cope with an earlier Dispose.
TEST_F(PlayerCharacterInputDefinitionTest, DisposeDestroysTheDefinition) {
  input.Dispose();
  EXPECT_EQ(input.asset(), nullptr);
  EXPECT_THROW(input.Player().Move(), std::logic_error);
  EXPECT_THROW(input.Enable(), std::logic_error);
}

// Records what a receiver hears, as "OnMove:phase x,y".
class Receiver : public IPlayerActions {
 public:
  void OnMove(const engine::InputAction::CallbackContext& c) override { Note("OnMove", c); }
  void OnTouch(const engine::InputAction::CallbackContext& c) override { Note("OnTouch", c); }
  // An entry holds just the slot and the phase, such as "OnMove:started"; the value is kept apart
  // in lastMove.
  std::vector<std::string> heard;
  glm::vec2 lastMove{0.0f};

 private:
  void Note(const char* slot, const engine::InputAction::CallbackContext& c) {
    const char* phase = c.started() ? "started" : c.performed() ? "performed" : "canceled";
    heard.push_back(std::string(slot) + ":" + phase);
    // Taken in every phase, canceled included, which is how a release brings lastMove back to
    // zero.
    if (std::string(slot) == "OnMove") lastMove = c.ReadValue<glm::vec2>();
  }
};

class PlayerCharacterInputTest : public ::testing::Test {
 protected:
  PlayerCharacterInputTest() { input.Enable(); }
  void Step() { runtime.Step(1.0 / 60.0); }

  engine::Runtime runtime;
  PlayerCharacterInput input;
};

TEST_F(PlayerCharacterInputTest, WAndDTogetherGiveTheDiagonalAndReleaseGivesZero) {
  Receiver receiver;
  input.Player().SetCallbacks(&receiver);
  // Both keys go down before one Step, so Move starts once, straight at the diagonal. It is scaled
  // to length 1: (1, 1) becomes about (0.707, 0.707), so a diagonal is no faster than a straight
  // run.
  Input::FeedKey(KeyCode::W, true);
  Input::FeedKey(KeyCode::D, true);
  Step();
  EXPECT_NEAR(receiver.lastMove.x, std::sqrt(0.5f), 1e-5f);
  EXPECT_NEAR(receiver.lastMove.y, std::sqrt(0.5f), 1e-5f);
  EXPECT_NEAR(glm::length(receiver.lastMove), 1.0f, 1e-5f);
  Input::FeedKey(KeyCode::W, false);
  Input::FeedKey(KeyCode::D, false);
  Step();
  EXPECT_EQ(receiver.lastMove, glm::vec2(0.0f));
  EXPECT_EQ(receiver.heard, (std::vector<std::string>{"OnMove:started", "OnMove:performed", "OnMove:canceled"}));
}

TEST_F(PlayerCharacterInputTest, SetCallbacksMovesTheHandlersToTheNewReceiver) {
  Receiver first, second;
  input.Player().SetCallbacks(&first);
  input.Player().SetCallbacks(&second);
  Input::FeedPointer({5, 5}, true);
  Step();
  EXPECT_TRUE(first.heard.empty());
  EXPECT_EQ(second.heard, (std::vector<std::string>{"OnTouch:started", "OnTouch:performed"}));
  // Null takes the receiver off without putting in another, so the release below adds no
  // "canceled" and the list stays at two entries.
  input.Player().SetCallbacks(nullptr);
  Input::FeedPointer({5, 5}, false);
  Step();
  EXPECT_EQ(second.heard.size(), 2u);
}

// The same deflection through the on-screen stick and through a gamepad gives the same "Move".
TEST_F(PlayerCharacterInputTest, OnScreenStickGivesTheSameMoveValuesAsTheGamepadStick) {
  engine::Ui::SetScreenSize({540, 960});
  auto* canvasObject = engine::GameObject::Create("Canvas");
  canvasObject->AddComponent<engine::Canvas>();
  auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ConstantPixelSize);  // 1 unit = 1 pixel
  canvasObject->AddComponent<engine::RectTransform>();
  auto* area = canvasObject->AddChild("StickArea");
  area->AddComponent<engine::RectTransform>()->SetSizeDelta({300, 300});
  auto* knob = area->AddChild("Knob");
  knob->AddComponent<engine::RectTransform>()->SetSizeDelta({120, 120});
  knob->AddComponent<engine::Image>();
  auto* stick = knob->AddComponent<engine::OnScreenStick>();
  stick->SetMovementRange(100.0f);

  std::vector<glm::vec2> performed;
  input.Player().Move().performed.Add(
      [&](const engine::InputAction::CallbackContext& c) { performed.push_back(c.ReadValue<glm::vec2>()); });
  int canceled = 0;
  input.Player().Move().canceled.Add([&](const auto&) { ++canceled; });

  const glm::vec2 centre{270, 480};
  // With a range of 100 pixels these give (0.3, 0.4), (0, 0.8) and, after limiting, (-1, 0).
  const glm::vec2 offsets[] = {{30, 40}, {0, 80}, {-200, 0}};  // the last one past the range
  // Grabs the knob at the middle of the 540 x 960 screen. The deflection is still zero, so this
  // adds nothing to the performed list, which ends up with one entry per offset.
  Input::FeedPointer(centre, true);
  Step();
  for (glm::vec2 offset : offsets) {
    Input::FeedPointer(centre + offset, true);
    Step();
  }
  EXPECT_TRUE(stick->isHeld());
  // Let go at the last dragged position, so that the release brings no extra move of its own.
  Input::FeedPointer(centre + offsets[2], false);
  Step();
  EXPECT_FALSE(stick->isHeld());
  EXPECT_EQ(knob->GetComponent<engine::RectTransform>()->anchoredPosition(), glm::vec2(0.0f));
  // Takes the stick's values and leaves the list empty, so the same handler records the gamepad
  // run from the start.
  const std::vector<glm::vec2> fromStick = std::exchange(performed, {});
  EXPECT_EQ(canceled, 1);

  for (glm::vec2 offset : offsets) {
    // The third value is (-2, 0), beyond full deflection, so the gamepad has to be limited to
    // length 1 just as the stick is.
    Input::FeedGamepadStick(offset / 100.0f);
    Step();
  }
  Input::FeedGamepadStick({0, 0});
  Step();
  EXPECT_EQ(canceled, 2);
  // Equal sizes are asserted before the loop indexes both lists, and the 3 rules out a match
  // between two empty ones.
  ASSERT_EQ(fromStick.size(), performed.size());
  ASSERT_EQ(fromStick.size(), 3u);
  for (size_t i = 0; i < performed.size(); ++i) {
    EXPECT_NEAR(fromStick[i].x, performed[i].x, 1e-5f) << i;
    EXPECT_NEAR(fromStick[i].y, performed[i].y, 1e-5f) << i;
  }
  EXPECT_NEAR(performed[2].x, -1.0f, 1e-5f);
}

TEST_F(PlayerCharacterInputTest, SwitchingTheStickOffMidDragStopsTheMove) {
  engine::Ui::SetScreenSize({540, 960});
  auto* canvasObject = engine::GameObject::Create("Canvas");
  canvasObject->AddComponent<engine::Canvas>();
  canvasObject->AddComponent<engine::RectTransform>();
  auto* knob = canvasObject->AddChild("Knob");
  knob->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 200});
  knob->AddComponent<engine::Image>();
  knob->AddComponent<engine::OnScreenStick>();
  Input::FeedPointer({270, 480}, true);
  Step();
  Input::FeedPointer({270, 530}, true);
  Step();
  EXPECT_GT(input.Player().Move().ReadValue<glm::vec2>().y, 0.0f);
  // The pointer is never released here, so Move can return to zero only because the stick lets go
  // when it is switched off.
  knob->SetActive(false);  // the in-game screen hides the stick when the race ends
  Step();
  EXPECT_EQ(input.Player().Move().ReadValue<glm::vec2>(), glm::vec2(0.0f));
  // Waiting shows that the action has ended and can start again, not merely that it reads zero.
  EXPECT_EQ(input.Player().Move().phase(), engine::InputActionPhase::Waiting);
}

}  // namespace
