/*
 * Checks the generated-style input definition against a full table of its contents, then drives it
 * with fed keys, pointer and gamepad values. The definition tests need no runtime, as they only
 * read names, bindings and schemes or dispose of the object. The behaviour tests share a fixture
 * that enables the input; they feed device state first and then step one frame, after which the
 * action callbacks and values are compared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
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

// One expected binding. The four strings come first, then the two flags, in the order the table
// below fills them: a composite head has only the first flag set, each of its parts only the
// second.
struct Row {
  std::string action, name, path, groups;
  bool composite, part;
};

TEST(PlayerCharacterInputDefinitionTest, HoldsTheMapActionsBindingsAndSchemes) {
  PlayerCharacterInput input;
  engine::InputActionMap& player = input.Player().Get();
  EXPECT_EQ(player.name(), "Player");
  EXPECT_EQ(input.asset()->name(), "PlayerCharacterInput");
  engine::InputAction& move = input.Player().Move();
  engine::InputAction& touch = input.Player().Touch();
  EXPECT_EQ(move.name(), "Move");
  EXPECT_EQ(move.type(), engine::InputActionType::Value);
  EXPECT_EQ(move.expectedControlType(), "Vector2");
  EXPECT_EQ(touch.name(), "Touch");
  EXPECT_EQ(touch.type(), engine::InputActionType::Button);
  EXPECT_EQ(touch.expectedControlType(), "Button");

  // Order matters, since row i is compared with binding i. The "WASD" head is followed directly by
  // its eight parts, two keys for each direction. Group strings are compared as stored, including
  // the leading semicolon that some of them have.
  const std::vector<Row> expected = {
      {"Move", "", "<Gamepad>/leftStick", ";Gamepad", false, false},
      {"Move", "WASD", "Dpad", "", true, false},
      {"Move", "up", "<Keyboard>/w", ";Keyboard&Mouse", false, true},
      {"Move", "up", "<Keyboard>/upArrow", ";Keyboard&Mouse", false, true},
      {"Move", "down", "<Keyboard>/s", ";Keyboard&Mouse", false, true},
      {"Move", "down", "<Keyboard>/downArrow", ";Keyboard&Mouse", false, true},
      {"Move", "left", "<Keyboard>/a", ";Keyboard&Mouse", false, true},
      {"Move", "left", "<Keyboard>/leftArrow", ";Keyboard&Mouse", false, true},
      {"Move", "right", "<Keyboard>/d", ";Keyboard&Mouse", false, true},
      {"Move", "right", "<Keyboard>/rightArrow", ";Keyboard&Mouse", false, true},
      {"Move", "", "<XRController>/{Primary2DAxis}", "XR", false, false},
      {"Move", "", "<Joystick>/stick", "Joystick", false, false},
      {"Touch", "", "<Gamepad>/rightTrigger", ";Gamepad", false, false},
      {"Touch", "", "<Mouse>/leftButton", ";Keyboard&Mouse", false, false},
      {"Touch", "", "<Touchscreen>/primaryTouch/tap", ";Touch", false, false},
      {"Touch", "", "<Joystick>/trigger", "Joystick", false, false},
      {"Touch", "", "<XRController>/{PrimaryAction}", "XR", false, false},
  };
  const auto bindings = player.bindings();
  // Stops the test on a different count, because the loop below indexes both lists with the same
  // i.
  ASSERT_EQ(bindings.size(), expected.size());
  // Starts with the ids of the map and the two actions. With the 17 bindings added, the set must
  // hold 20 entries; any repeated id would make it smaller.
  std::set<std::string> ids{player.id(), move.id(), touch.id()};
  for (size_t i = 0; i < expected.size(); ++i) {
    const auto& b = bindings[i];
    EXPECT_EQ(b.action, expected[i].action) << i;
    EXPECT_EQ(b.name, expected[i].name) << i;
    EXPECT_EQ(b.path, expected[i].path) << i;
    EXPECT_EQ(b.groups, expected[i].groups) << i;
    EXPECT_EQ(b.isComposite, expected[i].composite) << i;
    EXPECT_EQ(b.isPartOfComposite, expected[i].part) << i;
    EXPECT_TRUE(b.interactions.empty() && b.processors.empty()) << i;
    ids.insert(b.id);
  }
  EXPECT_EQ(ids.size(), expected.size() + 3) << "every identifier is unique";

  // The first string serves as both the scheme's name and its binding group; the list holds the
  // control paths of its devices.
  const std::vector<std::pair<std::string, std::vector<std::string>>> schemes = {
      {"Keyboard&Mouse", {"<Keyboard>", "<Mouse>"}},
      {"Gamepad", {"<Gamepad>"}},
      {"Touch", {"<Touchscreen>"}},
      {"Joystick", {"<Joystick>"}},
      {"XR", {"<XRController>"}}};
  ASSERT_EQ(input.controlSchemes().size(), schemes.size());
  for (size_t i = 0; i < schemes.size(); ++i) {
    const auto& scheme = input.controlSchemes()[i];
    EXPECT_EQ(scheme.name, schemes[i].first);
    EXPECT_EQ(scheme.bindingGroup, schemes[i].first);
    ASSERT_EQ(scheme.deviceRequirements.size(), schemes[i].second.size());
    for (size_t d = 0; d < scheme.deviceRequirements.size(); ++d) {
      EXPECT_EQ(scheme.deviceRequirements[d].controlPath, schemes[i].second[d]);
      EXPECT_FALSE(scheme.deviceRequirements[d].isOptional || scheme.deviceRequirements[d].isOR);
    }
  }
  EXPECT_EQ(input.KeyboardMouseScheme().name, "Keyboard&Mouse");
  EXPECT_EQ(input.GamepadScheme().name, "Gamepad");
  EXPECT_EQ(input.TouchScheme().name, "Touch");
  EXPECT_EQ(input.JoystickScheme().name, "Joystick");
  EXPECT_EQ(input.XRScheme().name, "XR");
  EXPECT_TRUE(input.Contains(&move));
  // Compares pointers, so these must be the very same action objects, with Move before Touch.
  EXPECT_EQ(input.actions(), (std::vector<engine::InputAction*>{&move, &touch}));
}

TEST(PlayerCharacterInputDefinitionTest, DisposeDestroysTheDefinition) {
  PlayerCharacterInput input;
  input.Dispose();
  EXPECT_EQ(input.asset(), nullptr);
  // After Dispose, using the definition must throw rather than hand out an action that no longer
  // exists.
  EXPECT_THROW(input.Player().Move(), std::logic_error);
  EXPECT_THROW(input.Enable(), std::logic_error);
}

// Records what a receiver hears, as "OnMove:phase x,y".
class Receiver : public IPlayerActions {
 public:
  void OnMove(const engine::InputAction::CallbackContext& c) override { Note("OnMove", c); }
  void OnTouch(const engine::InputAction::CallbackContext& c) override { Note("OnTouch", c); }
  std::vector<std::string> heard;
  glm::vec2 lastMove{0.0f};

 private:
  void Note(const char* slot, const engine::InputAction::CallbackContext& c) {
    // A context that is neither started nor performed is written down as canceled.
    const char* phase = c.started() ? "started" : c.performed() ? "performed" : "canceled";
    heard.push_back(std::string(slot) + ":" + phase);
    // Only Move is read as a vector, as Touch is a button. On cancel this stores the value the
    // context then reports, which the release test expects to be zero.
    if (std::string(slot) == "OnMove") lastMove = c.ReadValue<glm::vec2>();
  }
};

// The input is enabled for every test here. It is declared after the runtime, so it is destroyed
// first, while the runtime still exists.
class PlayerCharacterInputTest : public ::testing::Test {
 protected:
  PlayerCharacterInputTest() { input.Enable(); }
  void Step() { runtime.Step(1.0 / 60.0); }

  engine::Runtime runtime;
  PlayerCharacterInput input;
};

// Two keys at right angles would add up to (1, 1), with length 1.41. The composite must scale that
// to about (0.707, 0.707), so that a diagonal is no faster than a straight move.
TEST_F(PlayerCharacterInputTest, WAndDTogetherGiveTheDiagonalAndReleaseGivesZero) {
  Receiver receiver;
  input.Player().SetCallbacks(&receiver);
  Input::FeedKey(KeyCode::W, true);
  Input::FeedKey(KeyCode::D, true);
  Step();
  EXPECT_NEAR(receiver.lastMove.x, std::sqrt(0.5f), 1e-5f);
  EXPECT_NEAR(receiver.lastMove.y, std::sqrt(0.5f), 1e-5f);
  EXPECT_NEAR(glm::length(receiver.lastMove), 1.0f, 1e-5f);
  // Both keys go up before the step, so no frame sees one key alone, which would add another
  // "performed" to the list.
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
  // The press comes after the second SetCallbacks, so the first receiver must already be unhooked.
  EXPECT_TRUE(first.heard.empty());
  EXPECT_EQ(second.heard, (std::vector<std::string>{"OnTouch:started", "OnTouch:performed"}));
  // Null only removes the current receiver. The release that follows would otherwise add a third
  // entry to its list.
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
  // Equal to the divisor used for the gamepad below, so a drag of 100 pixels means full deflection
  // on both devices.
  stick->SetMovementRange(100.0f);

  // Both devices write to this one list through the same handlers, which are added straight to the
  // action and not through SetCallbacks.
  std::vector<glm::vec2> performed;
  input.Player().Move().performed.Add([&](const engine::InputAction::CallbackContext& c) { performed.push_back(c.ReadValue<glm::vec2>()); });
  int canceled = 0;
  input.Player().Move().canceled.Add([&](const auto&) { ++canceled; });

  // The middle of the 540 by 960 screen, where the knob rests.
  const glm::vec2 centre{270, 480};
  // With a range of 100 these give (0.3, 0.4), (0, 0.8) and, held at the edge, (-1, 0).
  const glm::vec2 offsets[] = {{30, 40}, {0, 80}, {-200, 0}};  // the last one past the range
  // The press at the centre takes hold of the knob without any deflection, so it must add no
  // "performed" value; three are expected for three offsets.
  Input::FeedPointer(centre, true);
  Step();
  for (glm::vec2 offset : offsets) {
    Input::FeedPointer(centre + offset, true);
    Step();
  }
  EXPECT_TRUE(stick->isHeld());
  // Released where the drag ended, so the only change in this frame is the pointer going up. The
  // knob must jump back to its rest position and Move must cancel once.
  Input::FeedPointer(centre + offsets[2], false);
  Step();
  EXPECT_FALSE(stick->isHeld());
  EXPECT_EQ(knob->GetComponent<engine::RectTransform>()->anchoredPosition(), glm::vec2(0.0f));
  // Takes the stick's values out and leaves the list empty, ready for the gamepad run.
  const std::vector<glm::vec2> fromStick = std::exchange(performed, {});
  EXPECT_EQ(canceled, 1);

  for (glm::vec2 offset : offsets) {
    // The last offset becomes (-2, 0), past full deflection, so the gamepad path has to limit it
    // to length 1 by itself.
    Input::FeedGamepadStick(offset / 100.0f);
    Step();
  }
  Input::FeedGamepadStick({0, 0});
  Step();
  // One cancel from the stick and one from the gamepad, counted together.
  EXPECT_EQ(canceled, 2);
  ASSERT_EQ(fromStick.size(), performed.size());
  // Without this, two empty lists would count as equal.
  ASSERT_EQ(fromStick.size(), 3u);
  for (size_t i = 0; i < performed.size(); ++i) {
    EXPECT_NEAR(fromStick[i].x, performed[i].x, 1e-5f) << i;
    EXPECT_NEAR(fromStick[i].y, performed[i].y, 1e-5f) << i;
  }
  // Pins the limit itself: comparing the two lists alone would also pass if both paths were wrong
  // in the same way.
  EXPECT_NEAR(performed[2].x, -1.0f, 1e-5f);
}

// The pointer stays down when the knob is switched off, so no release event ends the drag.
// Disabling the stick must by itself clear the value it was feeding, or the character would keep
// moving.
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
  // 50 pixels above the centre. Only the sign of y is checked afterwards, so the stick's default
  // range does not matter here.
  Input::FeedPointer({270, 530}, true);
  Step();
  EXPECT_GT(input.Player().Move().ReadValue<glm::vec2>().y, 0.0f);
  knob->SetActive(false);  // the in-game screen hides the stick when the race ends
  Step();
  EXPECT_EQ(input.Player().Move().ReadValue<glm::vec2>(), glm::vec2(0.0f));
  // Back to Waiting means the action has really ended and is not just held at zero.
  EXPECT_EQ(input.Player().Move().phase(), engine::InputActionPhase::Waiting);
}

}  // namespace
