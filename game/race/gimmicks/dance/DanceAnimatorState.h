#pragma once

#include "game/race/gimmicks/AnimatorStateBase.h"

// Dancing at the goal. Plays "Dance" on entry; steering and taps change nothing.
class DanceAnimatorState : public AnimatorStateBase {
 public:
  void ChangeState() override { Play("Dance"); }
};
