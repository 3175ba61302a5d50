#pragma once

#include "game/race/gimmicks/StraightAheadMoveState.h"

// Riding the tricycle, at "tricycle_speed".
class TricycleMoveState : public StraightAheadMoveState {
 public:
  using StraightAheadMoveState::StraightAheadMoveState;
};
