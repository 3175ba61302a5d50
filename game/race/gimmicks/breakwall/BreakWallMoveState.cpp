#include "game/race/gimmicks/breakwall/BreakWallMoveState.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "game/race/RaceParam.h"
#include "game/race/gimmicks/CharacterStateSetup.h"

BreakWallMoveState::BreakWallMoveState(engine::CharacterController* controller, float speed)
    : _controller(controller), _speed(speed) {}

// The speed factor of slowed rivals does not apply while breaking a wall.
void BreakWallMoveState::Drag(glm::vec2 direction, float /*prec*/) {
  if (_controller) SteerStep(*_controller, direction, _speed, _gravity, 1.0f);
}

BreakWallMoveState* BreakWallMoveState::AddTo(const CharacterStateSetup& setup) {
  return setup.character.AddComponent<BreakWallMoveState>(setup.controller, RaceParam::Float("move_speed"));
}
