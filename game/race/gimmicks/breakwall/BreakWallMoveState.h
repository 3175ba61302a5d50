#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "game/race/gimmicks/MoveStateBase.h"

// Breaking a wall: faces down the course on entry, then walks as in free running at full speed
// (no speed factor).
class BreakWallMoveState : public MoveStateBase {
 public:
  BreakWallMoveState(engine::CharacterController* controller, float speed);

  // Added to the character with its settings from the race's parameters (the state table).
  static BreakWallMoveState* AddTo(const CharacterStateSetup& setup);

  void ChangeState() override { FaceRotation({0, 0, 0}); }
  void Drag(glm::vec2 direction, float prec) override;

 private:
  engine::Ref<engine::CharacterController> _controller;
  float _speed;
  float _gravity = kGravity;
};
