/*
 * Maps the game's vibration types one to one onto gamepad pulse strengths.
 */
#include "app/window/RumbleVibrator.h"

#include <utility>

#include "render/GamepadRumble.h"

RumbleVibrator::RumbleVibrator(std::shared_ptr<render::GamepadRumble> gamepad) : gamepad_(std::move(gamepad)) {}

void RumbleVibrator::PlayVibrate(VibrateType type) {
  if (!gamepad_) return;
  // There is no default case, so a type added to the enum stays silent until it is listed here,
  // and compilers can warn about it.
  switch (type) {
    case VibrateType::Heavy: gamepad_->Pulse(render::GamepadRumble::Strength::Heavy); break;
    case VibrateType::Medium: gamepad_->Pulse(render::GamepadRumble::Strength::Medium); break;
    case VibrateType::Selection: gamepad_->Pulse(render::GamepadRumble::Strength::Selection); break;
    case VibrateType::None: break;
  }
}
