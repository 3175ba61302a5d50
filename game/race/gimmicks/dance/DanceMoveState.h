#pragma once

#include <memory>
#include <utility>

#include "game/race/gimmicks/MoveStateBase.h"

class CharacterModel;

// Dancing at the goal, facing back toward the camera; the character stays where it is.
class DanceMoveState : public MoveStateBase {
 public:
  explicit DanceMoveState(std::shared_ptr<CharacterModel> model) : _model(std::move(model)) {}

  // Added to the character with its settings from the race's parameters (the state table).
  static DanceMoveState* AddTo(const CharacterStateSetup& setup);
  void ChangeState() override { FaceRotation({0, 180, 0}); }

 protected:
  std::shared_ptr<CharacterModel> _model;
};
