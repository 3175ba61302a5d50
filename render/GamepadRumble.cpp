/*
 * Drives the motors of one controller at a time through SDL. The constructor starts SDL's
 * controller subsystem and opens the first controller it can; HandleEvent then keeps controller_
 * in step with devices coming and going. A null controller_ means none is open, and the rumble
 * calls then do nothing, which also covers a failed start of the subsystem.
 */
#include "render/GamepadRumble.h"

#include <SDL.h>

#include <algorithm>

#include "engine/platform/Log.h"

namespace render {

GamepadRumble::GamepadRumble() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
  ownsSubsystem_ = true;
  OpenFirst();
}

GamepadRumble::~GamepadRumble() {
  // The controller must be closed while the subsystem is still running.
  Close();
  if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

GamepadRumble::Motors GamepadRumble::MotorsFor(Strength strength) {
  switch (strength) {
    case Strength::Heavy: return {0xE000, 0xA000, 90};
    case Strength::Medium: return {0x8000, 0x6000, 50};
    case Strength::Selection: return {0x2800, 0x3800, 25};
  }
  return {0, 0, 0};
}

void GamepadRumble::Pulse(Strength strength) {
  if (controller_ == nullptr) return;
  const Motors motors = MotorsFor(strength);
  SDL_GameControllerRumble(controller_, motors.low, motors.high, motors.milliseconds);
}

void GamepadRumble::SetMotorSpeeds(float lowFrequency, float highFrequency) {
  if (controller_ == nullptr) return;
  // Clamping first keeps the cast within 16 bits: 0.5 gives 32767, and 1.5 gives 65535.
  const auto motor = [](float speed) { return static_cast<Uint16>(std::clamp(speed, 0.0f, 1.0f) * 65535.0f); };
  // SDL wants a duration: long enough to last until the game changes the speeds again.
  const bool stop = lowFrequency <= 0.0f && highFrequency <= 0.0f;
  SDL_GameControllerRumble(controller_, motor(lowFrequency), motor(highFrequency), stop ? 0 : 5000);
}

void GamepadRumble::OpenFirst() {
  for (int i = 0; i < SDL_NumJoysticks() && controller_ == nullptr; ++i) {
    if (!SDL_IsGameController(i)) continue;
    controller_ = SDL_GameControllerOpen(i);
    if (controller_ != nullptr) {
      // Removal events carry this instance id, not the device index i.
      instanceId_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_));
      const char* name = SDL_GameControllerName(controller_);
      engine::Log::Info(std::string("gamepad: ") + (name != nullptr ? name : "unnamed"));
    }
  }
}

void GamepadRumble::Close() {
  if (controller_ != nullptr) SDL_GameControllerClose(controller_);
  controller_ = nullptr;
  instanceId_ = -1;
}

void GamepadRumble::HandleEvent(const SDL_Event& event) {
  if (event.type == SDL_CONTROLLERDEVICEADDED && controller_ == nullptr) {
    OpenFirst();
  } else if (event.type == SDL_CONTROLLERDEVICEREMOVED && event.cdevice.which == instanceId_) {
    // Close clears controller_, without which OpenFirst's loop would not run.
    Close();
    OpenFirst();
  }
}

}  // namespace render
