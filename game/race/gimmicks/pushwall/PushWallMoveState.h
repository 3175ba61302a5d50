#pragma once

#include "game/race/gimmicks/StraightAheadMoveState.h"

// Pushing the wall, at "push_wall_speed".
class PushWallMoveState : public StraightAheadMoveState {
 public:
  using StraightAheadMoveState::StraightAheadMoveState;

  // Added to the character with its settings from the race's parameters (the state table).
  static PushWallMoveState* AddTo(const CharacterStateSetup& setup);
};
