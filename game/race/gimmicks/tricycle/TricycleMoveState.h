#pragma once

#include "game/race/gimmicks/StraightAheadMoveState.h"

// Riding the tricycle, at "tricycle_speed".
class TricycleMoveState : public StraightAheadMoveState {
 public:
  using StraightAheadMoveState::StraightAheadMoveState;

  // Added to the character with its settings from the race's parameters (the state table).
  static TricycleMoveState* AddTo(const CharacterStateSetup& setup);
};
