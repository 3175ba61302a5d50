#pragma once

#include "game/util/IVibrate.h"

// The other mobile platform's back-end; it has no haptic calls in this build.
class iOSVibrator : public IVibrate {
 public:
  void Initialize() override {}
  void PlayVibrate(VibrateType) override {}
  void Release() override {}
};
