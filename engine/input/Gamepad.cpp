/*
 * Collects what the front-end reports about a pad and turns it into steady per-frame state. The
 * Feed methods only store pending values, where the latest stick or trigger value replaces earlier
 * ones while button events queue up; Update then applies them, connection first. The on-screen
 * override bypasses this and is read directly by leftStickRaw.
 */
#include "engine/input/Gamepad.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/input/Input.h"

namespace engine {
namespace {

glm::vec2 ClampToUnitCircle(glm::vec2 value) {
  const float length = glm::length(value);
  return length > 1.0f ? value / length : value;
}

}  // namespace

void Gamepad::FeedConnected(bool connected) { pendingConnected_ = connected; }

void Gamepad::FeedLeftStick(glm::vec2 value) {
  pendingStick_ = value;
  // Input from a pad not yet known implies a connection, but an explicit report already pending
  // takes precedence.
  if (!pendingConnected_ && !connected_) pendingConnected_ = true;
}

void Gamepad::FeedRightTrigger(float value) {
  pendingTrigger_ = value;
  if (!pendingConnected_ && !connected_) pendingConnected_ = true;
}

void Gamepad::FeedButton(GamepadButton button, bool pressed) {
  if (button == GamepadButton::Count) return;
  buttons_.Feed(button, pressed);
  if (!pendingConnected_ && !connected_) pendingConnected_ = true;
}

void Gamepad::Update() {
  if (pendingConnected_) {
    connected_ = *pendingConnected_;
    if (!connected_) {
      stick_ = glm::vec2(0.0f);
      rightTrigger_ = 0.0f;
    }
  }
  if (connected_) {
    if (pendingStick_) stick_ = ClampToUnitCircle(*pendingStick_);
    if (pendingTrigger_) rightTrigger_ = std::clamp(*pendingTrigger_, 0.0f, 1.0f);
  }
  buttons_.Update(connected_);  // a pad that is not there presses nothing
  // Must follow buttons_.Update, which clears the released marks of the last frame and would wipe
  // these too.
  if (!connected_) buttons_.ReleaseAll();
  pendingConnected_.reset();
  pendingStick_.reset();
  pendingTrigger_.reset();
}

// Also drops pending input and the on-screen stick override.
void Gamepad::Reset() { *this = Gamepad(); }

glm::vec2 Gamepad::leftStickRaw() const {
  if (stickOverride_) return ClampToUnitCircle(*stickOverride_);
  return connected_ ? stick_ : glm::vec2(0.0f);
}

glm::vec2 Gamepad::leftStick() const { return ApplyDeadZone(leftStickRaw()); }

glm::vec2 Gamepad::ApplyDeadZone(glm::vec2 value) {
  const float length = glm::length(value);
  if (length <= StickDeadZoneMin) return glm::vec2(0.0f);
  // Rescales the range between the two limits to 0..1, so movement starts from zero at the edge of
  // the dead zone: a length of 0.525 gives (0.525 - 0.125) / 0.8 = 0.5. The direction is kept.
  const float scaled = std::min((length - StickDeadZoneMin) / (StickDeadZoneMax - StickDeadZoneMin), 1.0f);
  return value / length * scaled;
}

void Gamepad::SetMotorSpeeds(float lowFrequency, float highFrequency) const {
  if (!connected_) return;
  Input::SendRumble(std::clamp(lowFrequency, 0.0f, 1.0f), std::clamp(highFrequency, 0.0f, 1.0f));
}

}  // namespace engine
