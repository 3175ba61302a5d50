#include "game/race/state/PushWallMoveState.h"

#include "engine/physics/CharacterController.h"

PushWallMoveState::PushWallMoveState(engine::CharacterController* controller, float speed)
    : _controller(controller), _speed(speed) {}

void PushWallMoveState::Drag(glm::vec2 /*direction*/, float /*prec*/) {
  if (_controller) ForwardStep(*_controller, _speed);
}

// Letting go pushes the character back half a unit before its transition state returns it to
// free running.
void PushWallMoveState::Tap(bool isTap) {
  if (!isTap && _controller) _controller->Move({0.0f, 0.0f, -0.5f});
}
