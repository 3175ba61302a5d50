#include "game/race/gimmicks/collect/CollectMoveState.h"

#include "engine/physics/CharacterController.h"

CollectMoveState::CollectMoveState(engine::CharacterController* controller, float speed)
    : _controller(controller), _speed(speed) {}

void CollectMoveState::Drag(glm::vec2 direction, float percent) {
  if (_controller) SteerStep(*_controller, direction, _speed, _gravity, percent);
}
