#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touchscreen.h"

namespace engine {

// The game's view of the current runtime's input, and the front-end's way in.
//
// Reading (game code; the values hold for the whole frame, from the input phase on):
//   if (Input::GetMouseButtonDown(0)) presenter.Tap(true);
//   glm::vec3 at = Input::mousePosition();            // pixels from the bottom left
//   if (Input::GetKeyDown(KeyCode::Escape)) ...
//
// Feeding (the front-end, from its window events, between frames or during one; events take
// effect in the next input update, in the order they were fed):
//   Input::FeedPointer({x, screenHeight - 1 - sdlY}, leftButtonDown);  // y flipped: bottom left
//   Input::FeedKey(KeyCode::W, true);  Input::FeedText("a");
//   Input::FeedGamepadStick({sx, -sy});  // y up; marks the pad connected
//   Input::FeedGamepadTrigger(t);  Input::FeedGamepadButton(GamepadButton::South, true);
//   Input::FeedGamepadConnected(false);
//   Input::FeedTouch(fingerId, position, down);
//   Input::SetRumbleHandler([](float low, float high) { SDL_GameControllerRumble(...); });
// Feeding with no runtime does nothing. Only button 0 of the pointer exists; besides the mouse
// (or the first finger) the Space key and the gamepad's A (South) button hold it, at the pointer's
// position, so a desktop player presses the gimmicks with either.
class Input {
 public:
  static void FeedPointer(glm::vec2 position, bool pressed);
  static void FeedKey(KeyCode key, bool pressed);
  static void FeedText(const std::string& utf8);
  static void FeedGamepadStick(glm::vec2 value);
  static void FeedGamepadTrigger(float value);
  static void FeedGamepadButton(GamepadButton button, bool pressed);
  static void FeedGamepadConnected(bool connected);
  static void FeedTouch(int fingerId, glm::vec2 position, bool down);

  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static glm::vec3 mousePosition();

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKey();
  // Text typed since the previous frame (UTF-8).
  static std::string inputString();

  static int touchCount();
  // The touch at index (0 is the first finger); a default Touch when out of range.
  static Touch GetTouch(int index);

  // The gamepad of the current runtime; null with no runtime.
  static Gamepad* gamepad();

  using RumbleHandler = Gamepad::RumbleHandler;
  // Process-wide; the desktop front-end installs it once. None: rumble is dropped.
  static void SetRumbleHandler(RumbleHandler handler);
  static void SendRumble(float lowFrequency, float highFrequency);
};

}  // namespace engine
