#pragma once

#include "game/race/gimmicks/MoveStateBase.h"

// Lifting a weight, facing back toward the camera. The character does not move by itself.
class WeightMoveState : public MoveStateBase {
 public:
  void ChangeState() override { FaceRotation({0, 180, 0}); }
};
