#pragma once

#include "game/util/IVibrate.h"

// The back-end of devices without haptics: every pulse is dropped.
class EmptyVibrator : public IVibrate {
 public:
  void Initialize() override {}
  void PlayVibrate(VibrateType) override {}
  void Release() override {}
};
