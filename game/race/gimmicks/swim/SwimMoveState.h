#pragma once

#include <cstdint>
#include <memory>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "game/race/gimmicks/MoveStateBase.h"

class CharacterModel;

// Swimming: straight ahead, faster the more items the character carries, and for the user only
// while the screen is held (once it has been released for the first time). The user's device
// buzzes lightly on every swimming step.
class SwimMoveState : public MoveStateBase {
 public:
  SwimMoveState(engine::CharacterController* controller, float speed, float swimAdvantageSpeed,
                std::shared_ptr<CharacterModel> model);

  // Added to the character with its settings from the race's parameters (the state table).
  static SwimMoveState* AddTo(const CharacterStateSetup& setup);

  void ChangeState() override { FaceRotation({0, 0, 0}); }
  void Drag(glm::vec2 direction, float prec) override;
  void Tap(bool isTap) override { _isMove = isTap; }

  // The swimming speed with this many items.
  float SpeedWith(int32_t itemCount) const;
  bool isMove() const { return _isMove; }

 private:
  engine::Ref<engine::CharacterController> _controller;
  float _speed;
  bool _isMove = true;
  std::shared_ptr<CharacterModel> _model;
  float _swimAdvantageSpeed;
};
