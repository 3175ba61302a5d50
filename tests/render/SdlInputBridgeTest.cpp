/*
 * Hands made-up SDL events to the bridge and reads the result back through the engine's static
 * Input, covering keys, pointer, letterboxed window and gamepad. Each test sends its events first,
 * runs one frame of the runtime and only then looks at Input, because down and up states belong to
 * a single frame. Pointer tests set the window sizes before the first click, since the conversion
 * depends on them.
 */
#include "render/SdlInputBridge.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "support/LogCapture.h"

namespace {

using engine::Input;
using engine::KeyCode;

// The rest of the event stays zero: no repeat, so it counts as a fresh press, and no keycode, so
// only the physical position can identify the key.
SDL_Event Key(SDL_Scancode code, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.scancode = code;
  return e;
}

SDL_Event MouseButton(int x, int y, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x, e.button.y = y;
  return e;
}

// The log is declared first, so it is built before the runtime and outlives it.
class SdlInputBridgeTest : public ::testing::Test {
 protected:
  void Step() { runtime.Step(1 / 60.0); }
  LogCapture log;
  engine::Runtime runtime;
  render::SdlInputBridge bridge;
};

TEST_F(SdlInputBridgeTest, KeysByPositionAndNoStuckKeysAfterFocusLoss) {
  EXPECT_EQ(render::SdlInputBridge::ToKeyCode(SDL_SCANCODE_W), KeyCode::W);
  EXPECT_EQ(render::SdlInputBridge::ToKeyCode(SDL_SCANCODE_0), KeyCode::Alpha0);
  EXPECT_EQ(render::SdlInputBridge::ToKeyCode(SDL_SCANCODE_F12), KeyCode::F12);
  EXPECT_EQ(render::SdlInputBridge::ToKeyCode(SDL_SCANCODE_KP_ENTER), KeyCode::Return);
  EXPECT_EQ(render::SdlInputBridge::ToKeyCode(SDL_SCANCODE_PRINTSCREEN), KeyCode::None);

  bridge.HandleEvent(Key(SDL_SCANCODE_W, true));
  bridge.HandleEvent(Key(SDL_SCANCODE_D, true));
  Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
  EXPECT_TRUE(Input::GetKey(KeyCode::D));
  SDL_Event repeat = Key(SDL_SCANCODE_W, true);
  repeat.key.repeat = 1;
  bridge.HandleEvent(repeat);
  Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::W)) << "a held key's repeats are not new presses";
  // Neither W nor D gets a key-up event here, so the focus loss alone has to release both.
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  bridge.HandleEvent(focus);
  Step();
  EXPECT_FALSE(Input::GetKey(KeyCode::W));
  EXPECT_FALSE(Input::GetKey(KeyCode::D));
}

TEST_F(SdlInputBridgeTest, PointerInDrawablePixelsFromTheBottomLeft) {
  bridge.SetWindowSizes({540, 960}, {1080, 1920});  // a high-DPI window: two pixels per point
  bridge.HandleEvent(MouseButton(100, 0, true));
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // SDL counts y from the top in points: x is 100 * 2 = 200, and y 0 becomes row 1920 - 1 - 0 =
  // 1919.
  EXPECT_EQ(glm::vec2(Input::mousePosition()), glm::vec2(200, 1919));
  SDL_Event right = MouseButton(5, 5, false);
  right.button.button = SDL_BUTTON_RIGHT;
  bridge.HandleEvent(right);
  Step();
  EXPECT_TRUE(Input::GetMouseButton(0)) << "only the left button is the thumb";
  bridge.HandleEvent(MouseButton(100, 960, false));
  Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  // 960 * 2 = 1920 lies one row past the bottom, and 1919 - 1920 = -1 is kept, not clamped.
  EXPECT_EQ(glm::vec2(Input::mousePosition()), glm::vec2(200, -1));
}

TEST_F(SdlInputBridgeTest, InAWideWindowThePointerIsFromTheCornerOfThePortraitGameBetweenTheBars) {
  bridge.SetWindowSizes({1280, 720}, {1280, 720});
  bridge.SetGameArea({437, 0, 405, 720});  // 9:16 in the middle, bars left and right
  bridge.HandleEvent(MouseButton(437 + 200, 719, true));
  Step();
  // The area's left edge is taken off, 637 - 437 = 200, and the lowest row 719 becomes 0.
  EXPECT_EQ(glm::vec2(Input::mousePosition()), glm::vec2(200, 0));
  bridge.HandleEvent(MouseButton(100, 360, false));  // on the left bar: outside the game
  Step();
  EXPECT_LT(Input::mousePosition().x, 0.0f);
}

TEST_F(SdlInputBridgeTest, GamepadStickHasYUpAndButtonsMap) {
  SDL_Event added{};
  added.type = SDL_CONTROLLERDEVICEADDED;
  bridge.HandleEvent(added);
  SDL_Event axis{};
  axis.type = SDL_CONTROLLERAXISMOTION;
  axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
  // SDL's stick axis grows downwards, so the sign must flip to give +1 for up.
  axis.caxis.value = -32767;  // pushed away from the player
  bridge.HandleEvent(axis);
  SDL_Event button{};
  button.type = SDL_CONTROLLERBUTTONDOWN;
  button.cbutton.button = SDL_CONTROLLER_BUTTON_A;
  bridge.HandleEvent(button);
  Step();
  ASSERT_NE(Input::gamepad(), nullptr);
  EXPECT_TRUE(Input::gamepad()->connected());
  EXPECT_NEAR(Input::gamepad()->leftStick().y, 1.0f, 1e-3f);
  EXPECT_NEAR(Input::gamepad()->leftStick().x, 0.0f, 1e-3f);
  EXPECT_TRUE(Input::gamepad()->isPressed(engine::GamepadButton::South));
}

}  // namespace
