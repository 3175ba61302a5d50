#include "game/race/gimmicks/StraightAheadMoveState.h"

#include "engine/physics/CharacterController.h"

StraightAheadMoveState::StraightAheadMoveState(engine::CharacterController* controller, float speed)
    : _controller(controller), _speed(speed) {}

void StraightAheadMoveState::Drag(glm::vec2 /*direction*/, float /*prec*/) {
  if (_controller) ForwardStep(*_controller, _speed);
}

// Letting go pushes the character back half a unit before its transition state returns it to
// free running.
void StraightAheadMoveState::Tap(bool isTap) {
  if (!isTap && _controller) _controller->Move({0.0f, 0.0f, -0.5f});
}
