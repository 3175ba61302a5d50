#pragma once

#include "game/race/gimmicks/AnimatorStateBase.h"

// Knocked down after losing a collision. Plays "FallDown" on entry; steering and taps change nothing.
class FallDownAnimatorState : public AnimatorStateBase {
 public:
  void ChangeState() override { Play("FallDown"); }
};
