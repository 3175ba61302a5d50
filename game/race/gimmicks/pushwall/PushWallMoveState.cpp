/*
 * Supplies the controller and the speed, read once when the component is added; the movement
 * itself is inherited from StraightAheadMoveState.
 */
#include "game/race/gimmicks/pushwall/PushWallMoveState.h"

#include "engine/core/GameObject.h"
#include "game/race/RaceParam.h"
#include "game/race/gimmicks/CharacterStateSetup.h"

PushWallMoveState* PushWallMoveState::AddTo(const CharacterStateSetup& setup) {
  return setup.character.AddComponent<PushWallMoveState>(setup.controller, RaceParam::Float("push_wall_speed"));
}
