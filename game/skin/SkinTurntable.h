#pragma once

#include "engine/core/Behaviour.h"

// The stand the chosen skin is shown on: it turns slowly about its upright axis, so the player
// sees the skin from every side. A skin just bought is revealed: the stand pops up in size and
// spins one quick whole turn before it turns slowly again.
class SkinTurntable : public engine::Behaviour {
 public:
  static constexpr float kRevealSeconds = 0.8f;
  float degreesPerSecond = 30.0f;

  void Reveal();
  bool revealing() const { return revealLeft_ > 0; }

 protected:
  void Update() override;

 private:
  // The reveal's extra turn, in degrees, for this frame.
  float RevealStep();

  float revealLeft_ = 0;
};
