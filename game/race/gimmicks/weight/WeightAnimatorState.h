#pragma once

#include "game/race/gimmicks/AnimatorStateBase.h"

// Lifting a weight: the character stands and holds it. Plays "Idle" on entry; steering and taps change nothing.
class WeightAnimatorState : public AnimatorStateBase {
 public:
  void ChangeState() override { Play("Idle"); }
};
