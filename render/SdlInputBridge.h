#pragma once

#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"

union SDL_Event;

namespace render {

// Hands the window's mouse, touch, keyboard and gamepad events to the engine's input. Positions
// become drawable pixels from the bottom left (high-DPI windows have more pixels than points).
// When the window loses focus, every held key and the pointer are let go, so nothing sticks.
class SdlInputBridge {
 public:
  // The window's size in points and its drawable's size in pixels, kept up to date.
  void SetWindowSizes(glm::ivec2 windowPoints, glm::ivec2 drawablePixels);
  // Where the game is drawn inside the drawable (x, y from the bottom left, width, height):
  // positions are given from its corner. The whole drawable until it is set.
  void SetGameArea(glm::ivec4 area) { gameArea_ = area; }
  void HandleEvent(const SDL_Event& event);

  // Physical key positions (scancodes), so WASD stays WASD on any keyboard layout.
  static engine::KeyCode ToKeyCode(int scancode);
  static std::optional<engine::GamepadButton> ToGamepadButton(int sdlButton);
  // A window point (y down) as pixels from the bottom left of the game area.
  glm::vec2 ToScreen(glm::vec2 windowPoint) const;

 private:
  void ReleaseEverything();

  glm::ivec2 windowPoints_{540, 960};
  glm::ivec2 drawablePixels_{540, 960};
  std::optional<glm::ivec4> gameArea_;
  glm::vec2 pointer_{0.0f};
  bool pointerPressed_ = false;
  float leftStick_[2] = {0.0f, 0.0f};  // x, y as SDL reports them
  bool keysHeld_[static_cast<int>(engine::KeyCode::Count)] = {};
};

}  // namespace render
