#pragma once

#include "game/race/gimmicks/AnimatorStateBase.h"

// Running straight into a gimmick (rivals). Plays "Run" on entry; steering and taps change nothing.
class RunAnimatorState : public AnimatorStateBase {
 public:
  void ChangeState() override { Play("Run"); }
};
