/*
 * Translates SDL events into calls on the engine's static Input. HandleEvent is the entry point:
 * it converts positions, key codes and axis values and feeds the result on at once. The object
 * remembers which keys are down, the last pointer position and both stick axes, because a loss of
 * focus or an event for a single axis does not carry that state itself. Window sizes and the game
 * area should be set before events are handled, as positions are worked out from them.
 */
#include "render/SdlInputBridge.h"

#include <SDL.h>

#include <algorithm>

#include <glm/common.hpp>

#include "engine/input/Input.h"

namespace render {
namespace {

using engine::KeyCode;

// Sint16 reaches one step further down than up: -32768 / 32767 is slightly below -1, so the clamp
// is needed to keep the range exact.
float AxisValue(Sint16 value) { return std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f); }

}  // namespace

// Sizes are kept at 1 or more, so that a window reported with no extent cannot make ToScreen
// divide by zero.
void SdlInputBridge::SetWindowSizes(glm::ivec2 windowPoints, glm::ivec2 drawablePixels) {
  windowPoints_ = glm::max(windowPoints, glm::ivec2(1));
  drawablePixels_ = glm::max(drawablePixels, glm::ivec2(1));
}

// With a window of 540x960 points and a drawable of 1080x1920 pixels, the point (270, 0) becomes
// (540, 0) and, flipped, (540, 1919). A game area starting at (0, 100) turns that into (540,
// 1819). Points outside the game area are not clamped and may come out negative or beyond its
// size.
glm::vec2 SdlInputBridge::ToScreen(glm::vec2 windowPoint) const {
  const glm::vec2 scale = glm::vec2(drawablePixels_) / glm::vec2(windowPoints_);
  const glm::vec2 pixels = windowPoint * scale;
  const glm::vec2 fromBottomLeft{pixels.x, static_cast<float>(drawablePixels_.y) - 1.0f - pixels.y};
  return gameArea_ ? fromBottomLeft - glm::vec2(gameArea_->x, gameArea_->y) : fromBottomLeft;
}

// The ranges are mapped by offset, which relies on KeyCode listing its letters, digits 1 to 9 and
// function keys without gaps in SDL's order. SDL places 0 after 9, so it has its own case below.
// Keys without a counterpart give None.
KeyCode SdlInputBridge::ToKeyCode(int scancode) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (scancode - SDL_SCANCODE_A));
  }
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (scancode - SDL_SCANCODE_1));
  }
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (scancode - SDL_SCANCODE_F1));
  }
  switch (scancode) {
    case SDL_SCANCODE_0: return KeyCode::Alpha0;
    case SDL_SCANCODE_UP: return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
    case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
    case SDL_SCANCODE_SPACE: return KeyCode::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return KeyCode::Return;
    case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
    case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
    case SDL_SCANCODE_TAB: return KeyCode::Tab;
    case SDL_SCANCODE_DELETE: return KeyCode::Delete;
    case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
    case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
    case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
    case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
    case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
    case SDL_SCANCODE_RALT: return KeyCode::RightAlt;
    default: return KeyCode::None;
  }
}

// Buttons are named by their place on the pad, so the game need not know what is printed on them.
// Buttons without a counterpart give no value, and HandleEvent drops them.
std::optional<engine::GamepadButton> SdlInputBridge::ToGamepadButton(int sdlButton) {
  using engine::GamepadButton;
  switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A: return GamepadButton::South;
    case SDL_CONTROLLER_BUTTON_B: return GamepadButton::East;
    case SDL_CONTROLLER_BUTTON_X: return GamepadButton::West;
    case SDL_CONTROLLER_BUTTON_Y: return GamepadButton::North;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GamepadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_START: return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_BACK: return GamepadButton::Select;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GamepadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GamepadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadButton::DpadRight;
    default: return std::nullopt;
  }
}

// After focus is lost, the window may not get the release events, so they are made up here. Just
// the keys marked as held are fed, and the pointer is released where it was last seen.
void SdlInputBridge::ReleaseEverything() {
  for (int k = 0; k < static_cast<int>(KeyCode::Count); ++k) {
    if (!keysHeld_[k]) continue;
    keysHeld_[k] = false;
    engine::Input::FeedKey(static_cast<KeyCode>(k), false);
  }
  if (pointerPressed_) {
    pointerPressed_ = false;
    engine::Input::FeedPointer(pointer_, false);
  }
}

void SdlInputBridge::HandleEvent(const SDL_Event& event) {
  using engine::Input;
  switch (event.type) {
    case SDL_MOUSEMOTION:
      pointer_ = ToScreen({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
      Input::FeedPointer(pointer_, pointerPressed_);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Other mouse buttons are ignored entirely, so they neither press nor release the pointer.
      if (event.button.button != SDL_BUTTON_LEFT) break;
      pointer_ = ToScreen({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
      pointerPressed_ = event.type == SDL_MOUSEBUTTONDOWN;
      Input::FeedPointer(pointer_, pointerPressed_);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions come normalised to the window.
      const glm::vec2 point{event.tfinger.x * static_cast<float>(windowPoints_.x),
                            event.tfinger.y * static_cast<float>(windowPoints_.y)};
      // ToScreen expects window points, which is why the normalised position was scaled by the
      // window size first. A lifted finger is fed once more, as no longer down, at its last
      // position.
      Input::FeedTouch(static_cast<int>(event.tfinger.fingerId), ToScreen(point), event.type != SDL_FINGERUP);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Auto-repeat sends further key-down events while a key is held; the engine gets one press
      // and one release.
      if (event.key.repeat != 0) break;
      const KeyCode key = ToKeyCode(event.key.keysym.scancode);
      // Unmapped keys must leave before the array is indexed, so that they neither mark a slot nor
      // reach the engine.
      if (key == KeyCode::None) break;
      keysHeld_[static_cast<int>(key)] = event.type == SDL_KEYDOWN;
      Input::FeedKey(key, event.type == SDL_KEYDOWN);
      break;
    }
    case SDL_TEXTINPUT: Input::FeedText(event.text.text); break;
    case SDL_CONTROLLERDEVICEADDED: Input::FeedGamepadConnected(true); break;
    // Losing one device does not mean that none is left, so the answer comes from the number SDL
    // still counts.
    case SDL_CONTROLLERDEVICEREMOVED: Input::FeedGamepadConnected(SDL_NumJoysticks() > 0); break;
    case SDL_CONTROLLERAXISMOTION:
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        // SDL reports one axis per event, so the other is taken from memory: with x held at 0.5,
        // an event for y must still feed x as 0.5.
        leftStick_[event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ? 0 : 1] = AxisValue(event.caxis.value);
        Input::FeedGamepadStick({leftStick_[0], -leftStick_[1]});  // SDL's y points down
      } else if (event.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
        Input::FeedGamepadTrigger(std::max(0.0f, AxisValue(event.caxis.value)));
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const auto button = ToGamepadButton(event.cbutton.button)) {
        Input::FeedGamepadButton(*button, event.type == SDL_CONTROLLERBUTTONDOWN);
      }
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseEverything();
      break;
    default: break;
  }
}

}  // namespace render
