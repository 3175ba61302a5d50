/*
 * Builds the free-running mover with "move_speed", read once when the component is added, and
 * passes each drag on to SteerStep together with the speed and gravity. SetCollectSpeed can
 * replace that speed later.
 */
#include "game/race/gimmicks/collect/CollectMoveState.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "game/race/RaceParam.h"
#include "game/race/gimmicks/CharacterStateSetup.h"

CollectMoveState::CollectMoveState(engine::CharacterController* controller, float speed)
    : _controller(controller), _speed(speed) {}

void CollectMoveState::Drag(glm::vec2 direction, float percent) {
  // Without a controller the step does nothing.
  if (_controller) SteerStep(*_controller, direction, _speed, _gravity, percent);
}

CollectMoveState* CollectMoveState::AddTo(const CharacterStateSetup& setup) {
  return setup.character.AddComponent<CollectMoveState>(setup.controller, RaceParam::Float("move_speed"));
}
