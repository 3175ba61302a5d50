#pragma once

#include <cstdint>

union SDL_Event;
struct _SDL_GameController;

namespace render {

// Rumble of the first connected gamepad, for the game's vibration. Follows gamepads being
// plugged in and out through the window's events.
class GamepadRumble {
 public:
  enum class Strength { Selection, Medium, Heavy };

  GamepadRumble();
  ~GamepadRumble();
  GamepadRumble(const GamepadRumble&) = delete;
  GamepadRumble& operator=(const GamepadRumble&) = delete;

  bool hasGamepad() const { return controller_ != nullptr; }
  // One short pulse; nothing without a gamepad or on one that cannot rumble.
  void Pulse(Strength strength);
  // Motors held at these speeds (0..1) until changed; both 0 stops them.
  void SetMotorSpeeds(float lowFrequency, float highFrequency);
  void HandleEvent(const SDL_Event& event);

  struct Motors {
    std::uint16_t low;
    std::uint16_t high;
    std::uint32_t milliseconds;
  };
  static Motors MotorsFor(Strength strength);

 private:
  void OpenFirst();
  void Close();

  _SDL_GameController* controller_ = nullptr;
  std::int32_t instanceId_ = -1;
  bool ownsSubsystem_ = false;
};

}  // namespace render
