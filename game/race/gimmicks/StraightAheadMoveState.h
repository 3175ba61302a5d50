#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "game/race/gimmicks/MoveStateBase.h"

// Moving with a gimmick that carries the character straight on (pushing a wall, riding a
// tricycle): faces down the course and goes straight ahead at its speed, without gravity or
// steering; letting go of the screen pushes the character back half a unit.
class StraightAheadMoveState : public MoveStateBase {
 public:
  StraightAheadMoveState(engine::CharacterController* controller, float speed);

  void ChangeState() override { FaceRotation({0, 0, 0}); }
  void Drag(glm::vec2 direction, float prec) override;
  void Tap(bool isTap) override;

 private:
  engine::Ref<engine::CharacterController> _controller;
  float _speed;
};
