/*
 * Drives the character along +z at a fixed speed, ignoring the steering, through a controller if
 * there is one.
 */
#include "game/race/gimmicks/run/RunMoveState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "game/race/RaceParam.h"
#include "game/race/gimmicks/CharacterStateSetup.h"

RunMoveState::RunMoveState(engine::CharacterController* controller, float speed)
    : _controller(controller), _speed(speed) {}

void RunMoveState::Drag(glm::vec2 /*direction*/, float /*prec*/) {
  engine::Transform& self = *transform();
  // The target lies _speed units ahead, so the speed must be positive; at 0 it would be the
  // character's own position.
  self.LookAt(self.position() + glm::vec3(0.0f, 0.0f, _speed));
  const float dt = StepSeconds();
  // At speed 5 and a step of 0.02 s this moves 0.1 forward and 0.196 down; the sinking does not
  // accelerate.
  if (_controller) _controller->Move({0.0f, -_gravity * dt, _speed * dt});
}

RunMoveState* RunMoveState::AddTo(const CharacterStateSetup& setup) {
  return setup.character.AddComponent<RunMoveState>(setup.controller, RaceParam::Float("move_speed"));
}
