#pragma once

#include "game/race/gimmicks/StraightAheadMoveState.h"

// Pushing the wall, at "push_wall_speed".
class PushWallMoveState : public StraightAheadMoveState {
 public:
  using StraightAheadMoveState::StraightAheadMoveState;
};
