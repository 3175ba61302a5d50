#pragma once

#include "game/race/gimmicks/MoveStateBase.h"

// Pulling the vegetable, facing down the course. The character does not move by itself.
class VegetableMoveState : public MoveStateBase {
 public:
  void ChangeState() override { FaceRotation({0, 0, 0}); }
};
