#pragma once

#include <memory>

#include "game/util/IVibrate.h"

namespace render {
class GamepadRumble;
}

// The game's vibration on the desktop: a gamepad rumble pulse per strength (Heavy, Medium and
// Selection feel different; None does nothing). Without a gamepad, pulses are dropped.
class RumbleVibrator : public IVibrate {
 public:
  explicit RumbleVibrator(std::shared_ptr<render::GamepadRumble> gamepad);

  void Initialize() override {}
  void PlayVibrate(VibrateType type) override;
  void Release() override {}

 private:
  std::shared_ptr<render::GamepadRumble> gamepad_;
};
