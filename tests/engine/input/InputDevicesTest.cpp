/*
 * Checks what the Input queries report after raw device events have been fed in. Events gather
 * between frames and a Step turns them into the state of that frame, with pressed and released
 * edges that last for one frame only. The pointer, keys, gamepad and touches follow this same
 * path, and the last tests show that the state belongs to the current runtime.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace {

using engine::Input;
using engine::KeyCode;

class InputDevicesTest : public ::testing::Test {
 protected:
  void Step() { runtime.Step(1.0 / 60.0); }
  engine::Runtime runtime;
};

TEST_F(InputDevicesTest, PointerPressAndReleaseBetweenFramesShowInTheSameFrame) {
  Input::FeedPointer({100, 200}, true);
  // Both edges arrive before a single Step. Comparing only the button's state at the frame
  // boundaries would miss the click, so down and up are both reported while the button itself
  // reads as not held.
  Input::FeedPointer({100, 200}, false);
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), glm::vec3(100, 200, 0));
  Step();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputDevicesTest, PointerHeldAcrossFramesIsDownOnlyOnce) {
  Input::FeedPointer({10, 10}, true);
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // A move with the button held is fed as pressed again. It changes the position but must not
  // count as a new press.
  Input::FeedPointer({30, 10}, true);
  Step();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButton(1));
  Input::FeedPointer({30, 10}, false);
  Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

// On the desktop the Space key and the gamepad's A button are the thumb too: the button is held
// while any of them holds it, at the pointer's position, and only the first press and the last
// release are seen.
TEST_F(InputDevicesTest, SpaceAndGamepadSouthHoldThePointerWhereItIs) {
  Input::FeedPointer({40, 50}, false);
  Input::FeedKey(KeyCode::Space, true);
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), glm::vec3(40, 50, 0));
  // The order matters: South and the pointer take hold before Space lets go, so the button is
  // never free in this frame. When the pointer lets go as well, South alone still holds it, and no
  // edge is seen.
  Input::FeedGamepadButton(engine::GamepadButton::South, true);
  Input::FeedPointer({40, 50}, true);
  Input::FeedKey(KeyCode::Space, false);
  // A release still moves the pointer, so the button goes on being held at the new position.
  Input::FeedPointer({60, 50}, false);
  Step();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0)) << "the A button still holds it";
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), glm::vec3(60, 50, 0));
  Input::FeedGamepadButton(engine::GamepadButton::South, false);
  Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  Input::FeedKey(KeyCode::Space, true);
  Input::FeedKey(KeyCode::Space, false);
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0) && Input::GetMouseButtonUp(0)) << "a quick tap of Space is not lost";
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space)) << "Space is still a key";
}

TEST_F(InputDevicesTest, KeysRepeatsAndUnseenReleasesAreIgnored) {
  // Without a press before it this release is dropped, which is why GetKeyUp stays false below.
  Input::FeedKey(KeyCode::W, false);  // a release the game never saw pressed
  Input::FeedKey(KeyCode::W, true);
  Input::FeedKey(KeyCode::W, true);  // key repeat
  Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::W));
  // Text fed in several pieces during one frame is joined in order, and the next Step starts again
  // with an empty string.
  Input::FeedText("a");
  Input::FeedText("あ");
  Step();
  EXPECT_TRUE(Input::GetKey(KeyCode::W));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
  EXPECT_EQ(Input::inputString(), "aあ");
  Step();
  EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputDevicesTest, GamepadStickDeadZoneAndDisconnect) {
  engine::Gamepad* pad = Input::gamepad();
  ASSERT_NE(pad, nullptr);
  EXPECT_FALSE(pad->present());
  struct Case {
    glm::vec2 raw;
    float expectedLength;
  };
  // The length is rescaled and not merely cut: 0.1 reads as 0, 0.525 as 0.5 and 0.95 already as 1.
  // The raw vector (3, 4) has length 5 and is held to 1.
  const Case cases[] = {{{0.1f, 0.0f}, 0.0f}, {{0.0f, 0.525f}, 0.5f}, {{0.95f, 0.0f}, 1.0f}, {{3.0f, 4.0f}, 1.0f}};
  for (const Case& c : cases) {
    Input::FeedGamepadStick(c.raw);
    Step();
    EXPECT_TRUE(pad->present());
    EXPECT_NEAR(glm::length(pad->leftStick()), c.expectedLength, 1e-4f) << c.raw.x << "," << c.raw.y;
  }
  Input::FeedGamepadButton(engine::GamepadButton::South, true);
  Step();
  EXPECT_TRUE(pad->wasPressedThisFrame(engine::GamepadButton::South));
  // Unplugging the pad with South held counts as letting go, so the button is reported as released
  // and the stick returns to zero.
  Input::FeedGamepadConnected(false);
  Step();
  EXPECT_FALSE(pad->present());
  EXPECT_EQ(pad->leftStick(), glm::vec2(0.0f));
  EXPECT_TRUE(pad->wasReleasedThisFrame(engine::GamepadButton::South));
}

TEST_F(InputDevicesTest, RumbleReachesTheHandlerOnlyWithAPadConnected) {
  std::vector<glm::vec2> sent;
  Input::SetRumbleHandler([&](float low, float high) { sent.emplace_back(low, high); });
  // No pad is connected yet, so this call is dropped, and it is not sent later when one appears:
  // sent starts with the next call.
  Input::gamepad()->SetMotorSpeeds(1.0f, 0.5f);
  EXPECT_TRUE(sent.empty());
  Input::FeedGamepadConnected(true);
  Step();
  // Speeds are limited to 1 before they reach the handler, so 2.0 arrives as 1.0. ResetHaptics
  // arrives as a pair of zeros.
  Input::gamepad()->SetMotorSpeeds(2.0f, 0.5f);
  Input::gamepad()->ResetHaptics();
  EXPECT_EQ(sent, (std::vector<glm::vec2>{{1.0f, 0.5f}, {0.0f, 0.0f}}));
  // The handler refers to the local vector, so it is taken out before that vector goes away.
  Input::SetRumbleHandler({});
}

TEST_F(InputDevicesTest, TouchesGoThroughTheirPhasesAndAQuickTapIsNotLost) {
  Input::FeedTouch(7, {50, 60}, true);
  // The finger is already up before the first Step, but a touch shows one phase per frame: Began
  // now, Ended in the next frame, and gone in the third.
  Input::FeedTouch(7, {50, 60}, false);
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Began);
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Ended);
  Step();
  EXPECT_EQ(Input::touchCount(), 0);

  Input::FeedTouch(1, {0, 0}, true);
  Step();
  // The same finger id continues the touch. The delta is measured from the previous frame, (5, 0)
  // minus (0, 0), and a frame without movement then reads as Stationary.
  Input::FeedTouch(1, {5, 0}, true);
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(5, 0));
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(3).fingerId, 0);  // out of range: a default touch
}

// With no runtime there is nowhere to keep input: feeding is ignored, buttons read as up and the
// gamepad is null, so callers have to check that pointer.
TEST(InputWithoutRuntimeTest, FeedingAndReadingDoNothing) {
  Input::FeedPointer({1, 1}, true);
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::gamepad(), nullptr);
}

TEST(InputSystemLifetimeTest, EachRuntimeStartsWithFreshInput) {
  {
    engine::Runtime first;
    // The key is never released, so only input state kept apart for each runtime lets the second
    // one read it as up.
    Input::FeedKey(KeyCode::A, true);
    first.Step(1.0 / 60.0);
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
  }
  engine::Runtime second;
  second.Step(1.0 / 60.0);
  EXPECT_FALSE(Input::GetKey(KeyCode::A));
}

}  // namespace

namespace {

TEST(InputSystemLifetimeTest, TwoLiveRuntimesKeepTheirOwnInput) {
  engine::Runtime first;
  engine::Runtime second;  // current now
  engine::Input::FeedKey(engine::KeyCode::B, true);
  second.Step(1.0 / 60.0);
  // Stepping the older runtime makes it current for a while. If it did not hand back afterwards,
  // the query below would read the first runtime, where B was never pressed.
  first.Step(1.0 / 60.0);  // current while it steps, then second again
  EXPECT_TRUE(engine::Input::GetKey(engine::KeyCode::B));
}

}  // namespace
