#pragma once

#include "game/race/gimmicks/AnimatorStateBase.h"

// Swimming: strokes ("Swim") while the screen is held, floating ("SwimIdle") once released.
class SwimAnimatorState : public AnimatorStateBase {
 public:
  void ChangeState() override { Play("Swim"); }
  void Tap(bool isTap) override { Play(isTap ? "Swim" : "SwimIdle"); }
};
