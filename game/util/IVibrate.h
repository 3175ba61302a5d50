#pragma once

#include "game/util/VibrateType.h"

// A device's haptic back-end. VibratorFactory chooses which one the game uses.
class IVibrate {
 public:
  virtual ~IVibrate() = default;
  virtual void Initialize() = 0;
  virtual void PlayVibrate(VibrateType Type) = 0;
  virtual void Release() = 0;
};
