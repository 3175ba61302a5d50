#pragma once

#include "game/race/gimmicks/AnimatorStateBase.h"

// Pulling the vegetable out of the ground. Plays "Vegetable" on entry; steering and taps change nothing.
class VegetableAnimatorState : public AnimatorStateBase {
 public:
  void ChangeState() override { Play("Vegetable"); }
};
