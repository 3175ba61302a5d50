#pragma once

#include "engine/core/Behaviour.h"

// The stand the chosen skin is shown on: it turns slowly about its upright axis, so the player
// sees the skin from every side.
class SkinTurntable : public engine::Behaviour {
 public:
  float degreesPerSecond = 30.0f;

 protected:
  void Update() override;
};
