/*
 * Hands over the controller and the riding speed, read once on adding; StraightAheadMoveState does
 * the actual moving.
 */
#include "game/race/gimmicks/tricycle/TricycleMoveState.h"

#include "engine/core/GameObject.h"
#include "game/race/RaceParam.h"
#include "game/race/gimmicks/CharacterStateSetup.h"

TricycleMoveState* TricycleMoveState::AddTo(const CharacterStateSetup& setup) {
  return setup.character.AddComponent<TricycleMoveState>(setup.controller, RaceParam::Float("tricycle_speed"));
}
