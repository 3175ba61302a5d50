#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "game/race/gimmicks/MoveStateBase.h"

// Running into a gimmick: straight down the course at its speed whatever the steering, sinking
// at 9.8 units per second.
class RunMoveState : public MoveStateBase {
 public:
  RunMoveState(engine::CharacterController* controller, float speed);

  // Added to the character with its settings from the race's parameters (the state table).
  static RunMoveState* AddTo(const CharacterStateSetup& setup);

  void ChangeState() override { FaceRotation({0, 0, 0}); }
  void Drag(glm::vec2 direction, float prec) override;
  void SetSpeed(float speed) { _speed = speed; }
  float speed() const { return _speed; }

 private:
  engine::Ref<engine::CharacterController> _controller;
  float _speed;
  float _gravity = kGravity;
};
