#pragma once

#include "game/race/gimmicks/AnimatorStateBase.h"

// Riding the tricycle. Plays "Tricycle" on entry; steering and taps change nothing.
class TricycleAnimatorState : public AnimatorStateBase {
 public:
  void ChangeState() override { Play("Tricycle"); }
};
