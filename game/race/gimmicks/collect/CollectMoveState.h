#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "game/race/gimmicks/MoveStateBase.h"

// Free running: walks where the character is steered, at its speed times the presenter's speed
// factor, and sinks at a constant 9.8 units per second; keeps its facing on entry.
class CollectMoveState : public MoveStateBase {
 public:
  CollectMoveState(engine::CharacterController* controller, float speed);

  // Added to the character with its settings from the race's parameters (the state table).
  static CollectMoveState* AddTo(const CharacterStateSetup& setup);

  void Drag(glm::vec2 direction, float percent) override;
  void SetCollectSpeed(float speed) { _speed = speed; }
  float speed() const { return _speed; }

 private:
  engine::Ref<engine::CharacterController> _controller;
  float _speed;
  float _gravity = kGravity;
};
