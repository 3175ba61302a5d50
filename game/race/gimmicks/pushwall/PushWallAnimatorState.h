#pragma once

#include "game/race/gimmicks/AnimatorStateBase.h"

// Pushing the wall along. Plays "PushWall" on entry; steering and taps change nothing.
class PushWallAnimatorState : public AnimatorStateBase {
 public:
  void ChangeState() override { Play("PushWall"); }
};
