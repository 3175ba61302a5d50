/*
 * Checks how actions turn raw device input into started, performed and canceled callbacks. The
 * fixture builds an asset with a stick-like Move and a button-like Touch, input is fed through
 * Input, and a Step lets the actions see it. A Journal collects the callbacks between two checks.
 * Enabling needs a live runtime, so the runtime is made before the asset and outlives it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputActionAsset.h"
#include "support/DeepJson.h"
#include "support/LogCapture.h"

namespace {

using engine::Input;
using engine::InputAction;
using engine::KeyCode;

// Writes down every callback of an action as "phase x,y".
class Journal {
 public:
  explicit Journal(InputAction& action) {
    action.started.Add([this](const auto& c) { Note("started", c); });
    action.performed.Add([this](const auto& c) { Note("performed", c); });
    action.canceled.Add([this](const auto& c) { Note("canceled", c); });
  }
  // Hands over the entries and leaves the list empty, so each check sees only what was called
  // since the one before.
  std::vector<std::string> Take() { return std::exchange(entries_, {}); }
  glm::vec2 last{0.0f};

 private:
  // Only the phase goes into the list. The value is kept apart in last, which each callback
  // overwrites.
  void Note(const char* phase, const InputAction::CallbackContext& context) {
    last = context.ReadValue<glm::vec2>();
    entries_.push_back(phase);
  }
  std::vector<std::string> entries_;
};

class InputActionTest : public ::testing::Test {
 protected:
  InputActionTest() {
    auto& map = asset.AddActionMap("Player");
    move = &map.AddAction("Move", engine::InputActionType::Value, "Vector2");
    move->AddBinding("<Gamepad>/leftStick", ";Gamepad");
    // The parts added below belong to this composite, which joins up to four directions into one
    // vector.
    move->AddCompositeBinding("Dpad", "WASD");
    for (auto [part, key] : {std::pair{"up", "w"}, {"down", "s"}, {"left", "a"}, {"right", "d"}}) {
      move->AddCompositePart(part, std::string("<Keyboard>/") + key, ";Keyboard&Mouse");
    }
    // A second key for the same part: either W or the up arrow gives up.
    move->AddCompositePart("up", "<Keyboard>/upArrow", ";Keyboard&Mouse");
    touch = &map.AddAction("Touch", engine::InputActionType::Button, "Button");
    touch->AddBinding("<Gamepad>/rightTrigger", ";Gamepad");
    touch->AddBinding("<Mouse>/leftButton", ";Keyboard&Mouse");
    touch->AddBinding("<Joystick>/trigger", "Joystick");
    asset.Enable();
  }
  void Step() { runtime.Step(1.0 / 60.0); }
  // All keys are fed before the single Step, so the action sees them change together. With an
  // empty list this only runs a frame.
  void Keys(std::initializer_list<KeyCode> keys, bool pressed) {
    for (KeyCode key : keys) Input::FeedKey(key, pressed);
    Step();
  }

  engine::Runtime runtime;
  engine::InputActionAsset asset;
  InputAction* move = nullptr;
  InputAction* touch = nullptr;
};

TEST_F(InputActionTest, KeyCompositeIsNormalisedLikeAStick) {
  Journal journal(*move);
  // W and D together give (1, 1), of length about 1.41; scaled to length 1 that is about 0.707 on
  // each axis.
  const float d = std::sqrt(0.5f);
  struct Case {
    std::initializer_list<KeyCode> keys;
    glm::vec2 expected;
  };
  const Case cases[] = {{{KeyCode::W, KeyCode::D}, {d, d}},
                        {{KeyCode::A, KeyCode::S}, {-d, -d}},
                        {{KeyCode::UpArrow}, {0, 1}},
                        {{KeyCode::D}, {1, 0}}};
  for (const Case& c : cases) {
    Keys(c.keys, true);
    EXPECT_NEAR(move->ReadValue<glm::vec2>().x, c.expected.x, 1e-5f);
    EXPECT_NEAR(move->ReadValue<glm::vec2>().y, c.expected.y, 1e-5f);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"started", "performed"}));
    Keys(c.keys, false);
    // Letting go of all keys ends the action in one frame, and the callback already carries the
    // zero value.
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"canceled"}));
    EXPECT_EQ(journal.last, glm::vec2(0.0f));
    EXPECT_EQ(move->ReadValue<glm::vec2>(), glm::vec2(0.0f));
  }
  // Opposite keys cancel out: nothing starts.
  Keys({KeyCode::W, KeyCode::S}, true);
  // Up and down add up to zero, and an action at zero has nothing to start, even with two keys
  // held.
  EXPECT_TRUE(journal.Take().empty());
}

TEST_F(InputActionTest, ValuePerformsOnEveryChangeWhileDeflected) {
  Journal journal(*move);
  Keys({KeyCode::W}, true);
  Keys({KeyCode::D}, true);
  Keys({}, true);  // no change: nothing
  Keys({KeyCode::W}, false);
  // W gives (0, 1), adding D gives the diagonal and releasing W gives (1, 0): three values, three
  // performed. started comes only once, as the value never returns to zero in between.
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"started", "performed", "performed", "performed"}));
  EXPECT_EQ(journal.last, glm::vec2(1, 0));
}

TEST_F(InputActionTest, TheMostActuatedBindingWins) {
  // Half deflection leaves the stick's length between 0 and 1, so a key at full length beats it.
  // The result is the key's value alone; adding the two would leave a y part.
  Input::FeedGamepadStick({0.0f, -0.5f});
  Step();
  const float stick = glm::length(move->ReadValue<glm::vec2>());
  EXPECT_GT(stick, 0.0f);
  EXPECT_LT(stick, 1.0f);
  Keys({KeyCode::D}, true);  // a key is full deflection
  EXPECT_EQ(move->ReadValue<glm::vec2>(), glm::vec2(1, 0));
}

TEST_F(InputActionTest, ButtonStartsWhenActuatedPerformsAtThePressPointAndCancelsOnRelease) {
  Journal journal(*touch);
  // A mouse button goes from nothing to full in one frame, so it passes both thresholds at once
  // and gives both callbacks.
  Input::FeedPointer({1, 1}, true);
  Step();
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"started", "performed"}));
  EXPECT_TRUE(touch->IsPressed());
  Input::FeedPointer({1, 1}, false);
  Step();
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"canceled"}));

  // An analogue trigger can stop between the two thresholds: 0.3 is enough to start but not to
  // perform. Going on to 0.9 performs without a second started.
  Input::FeedGamepadTrigger(0.3f);
  Step();
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"started"}));
  Input::FeedGamepadTrigger(0.9f);
  Step();
  Input::FeedGamepadTrigger(0.0f);
  Step();
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"performed", "canceled"}));
}

TEST_F(InputActionTest, SpaceAndTheGamepadSouthButtonPerformTouchThroughThePointer) {
  Journal journal(*touch);
  // Touch has no binding for Space. The key holds the pointer's button, and the mouse binding
  // picks it up from there.
  Keys({KeyCode::Space}, true);
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"started", "performed"}));
  Keys({KeyCode::Space}, false);
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"canceled"}));
  Input::FeedGamepadButton(engine::GamepadButton::South, true);
  Step();
  EXPECT_TRUE(touch->IsPressed());
  Input::FeedGamepadButton(engine::GamepadButton::South, false);
  Step();
  EXPECT_FALSE(touch->IsPressed());
}

TEST_F(InputActionTest, DisablingMidPressCancelsAndDisabledActionsStayQuiet) {
  Journal journal(*move);
  Keys({KeyCode::W}, true);
  journal.Take();
  // The cancel comes from Disable itself, with no Step in between, so a listener is not left
  // believing that the key is still down.
  move->Disable();
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"canceled"}));
  Keys({KeyCode::D}, true);
  EXPECT_TRUE(journal.Take().empty());
  move->Enable();  // held keys start it again on the next update
  Step();
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"started", "performed"}));
}

TEST_F(InputActionTest, RemovedHandlersAreNotCalled) {
  int calls = 0;
  const auto id = move->performed.Add([&](const auto&) { ++calls; });
  move->performed.Remove(id);
  Keys({KeyCode::W}, true);
  EXPECT_EQ(calls, 0);
}

TEST_F(InputActionTest, BindingMaskAndDeviceListKeepOnlyTheirBindings) {
  engine::InputBinding gamepadOnly;
  gamepadOnly.groups = "Gamepad";
  asset.SetBindingMask(gamepadOnly);
  // The keyboard bindings belong to another group, so the mask shuts them out and Move stays at
  // zero although W is down.
  Keys({KeyCode::W}, true);
  EXPECT_EQ(move->ReadValue<glm::vec2>(), glm::vec2(0.0f));
  asset.SetBindingMask(std::nullopt);
  asset.SetDevices(std::vector<std::string>{"<Keyboard>"});
  // W has been held all along, so lifting the mask is enough: the next update reads the key again
  // without a new press.
  Step();
  EXPECT_EQ(move->ReadValue<glm::vec2>(), glm::vec2(0, 1));
  Input::FeedPointer({1, 1}, true);
  Step();
  EXPECT_FALSE(touch->IsPressed());  // the mouse is not in the list
}

TEST_F(InputActionTest, AnActionDestroyedWhileEnabledLeavesTheInputSystemSafely) {
  // Owned by a pointer so that the test can destroy it while it is still enabled.
  auto lone = std::make_unique<InputAction>("Jump", engine::InputActionType::Button);
  lone->AddBinding("<Keyboard>/space");
  lone->Enable();
  InputAction survivor("Fire", engine::InputActionType::Button);
  survivor.AddBinding("<Keyboard>/space");
  survivor.Enable();
  int survivorPresses = 0;
  // This action listens to the same key as the destroyed one, so the press shows that only the
  // destroyed action was taken off the list.
  survivor.performed.Add([&](const auto&) { ++survivorPresses; });
  lone.reset();
  Keys({KeyCode::Space}, true);  // would touch the freed action if it were still listed
  EXPECT_EQ(survivorPresses, 1) << "the actions still listed go on working";
  EXPECT_TRUE(survivor.IsPressed());
}

TEST(InputActionAssetTest, DefinitionsThatCannotWorkAreRefused) {
  const char* broken[] = {
      "not json",
      R"({"maps": [{"name": "", "actions": []}]})",
      R"({"maps": [{"name": "P", "actions": [{"name": "Move", "type": "Sometimes"}]}]})",
      R"({"maps": [{"name": "P", "actions": [{"name": "Move"}], "bindings": [{"path": "<Keyboard>/w", "action": "Jump"}]}]})",
      R"({"maps": {"name": "P"}})",
  };
  // Text that is not JSON, an empty map name, an unknown action type, a binding to an action that
  // is not defined and an object in place of a list all have to give the same exception type.
  for (const char* text : broken) EXPECT_THROW(engine::InputActionAsset::FromJson(text), std::invalid_argument) << text;
  // Very deep nesting must be reported as the same exception, so a caller needs only one handler
  // for bad definitions.
  EXPECT_THROW(engine::InputActionAsset::FromJson(R"({"maps": )" + NestedArrays(kHostileDepth) + "}"),
               std::invalid_argument);
}

TEST(InputActionAssetTest, EnablingWithoutARuntimeIsRefusedWithAWarning) {
  LogCapture log;
  InputAction action("Move");
  // No runtime exists in this test, so the action stays disabled and a warning is the only trace.
  action.Enable();
  EXPECT_FALSE(action.enabled());
  EXPECT_TRUE(log.Contains("without a running runtime"));
}

}  // namespace
