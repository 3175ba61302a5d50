#pragma once

#include <functional>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/input/ButtonStates.h"

namespace engine {

enum class GamepadButton {
  South,
  East,
  West,
  North,
  LeftShoulder,
  RightShoulder,
  Start,
  Select,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  Count
};

// The gamepad: a physical one reported by the front-end, and/or the virtual one the on-screen
// stick drives while it is dragged. Stick values are -1..1 with y up; the left stick reads
// through a radial dead zone (0.125..0.925 of full deflection, rescaled to 0..1) so a resting
// stick that jitters does not make the character walk.
class Gamepad {
 public:
  static constexpr float StickDeadZoneMin = 0.125f;
  static constexpr float StickDeadZoneMax = 0.925f;

  // Motor speeds 0..1 (low frequency, high frequency); both 0 stops the rumble.
  using RumbleHandler = std::function<void(float lowFrequency, float highFrequency)>;

  void FeedConnected(bool connected);
  void FeedLeftStick(glm::vec2 value);
  void FeedRightTrigger(float value);
  void FeedButton(GamepadButton button, bool pressed);
  void Update();
  void Reset();

  // A physical pad is connected, or the on-screen stick is being dragged.
  bool present() const { return connected_ || stickOverride_.has_value(); }
  bool connected() const { return connected_; }
  // The left stick as the game reads it: the on-screen stick while it is dragged, else the
  // physical stick; dead zone applied.
  glm::vec2 leftStick() const;
  glm::vec2 leftStickRaw() const;
  float rightTrigger() const { return rightTrigger_; }
  bool isPressed(GamepadButton button) const { return buttons_.isPressed(button); }
  bool wasPressedThisFrame(GamepadButton button) const { return buttons_.wasPressedThisFrame(button); }
  bool wasReleasedThisFrame(GamepadButton button) const { return buttons_.wasReleasedThisFrame(button); }

  // The on-screen stick writes the left stick control directly (no queue: it runs inside the
  // input update, before the actions read their controls). nullopt hands the control back.
  void SetLeftStickOverride(std::optional<glm::vec2> value) { stickOverride_ = value; }
  bool hasLeftStickOverride() const { return stickOverride_.has_value(); }

  // Rumble: forwarded to the front-end's handler (see Input::SetRumbleHandler) while a physical
  // pad is connected; ignored otherwise.
  void SetMotorSpeeds(float lowFrequency, float highFrequency) const;
  void ResetHaptics() const { SetMotorSpeeds(0.0f, 0.0f); }

  static glm::vec2 ApplyDeadZone(glm::vec2 value);

 private:
  std::optional<bool> pendingConnected_;
  std::optional<glm::vec2> pendingStick_;
  std::optional<float> pendingTrigger_;
  bool connected_ = false;
  glm::vec2 stick_{0.0f};
  std::optional<glm::vec2> stickOverride_;
  float rightTrigger_ = 0.0f;
  ButtonStates<GamepadButton> buttons_;
};

}  // namespace engine
