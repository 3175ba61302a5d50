/*
 * Attaches the dancing mover, which needs only the model: no controller and no speed.
 */
#include "game/race/gimmicks/dance/DanceMoveState.h"

#include "engine/core/GameObject.h"
#include "game/race/gimmicks/CharacterStateSetup.h"

DanceMoveState* DanceMoveState::AddTo(const CharacterStateSetup& setup) {
  return setup.character.AddComponent<DanceMoveState>(setup.model);
}
