#pragma once

#include <glm/vec2.hpp>

#include "engine/routine/Routine.h"
#include "game/race/gimmicks/AnimatorStateBase.h"

// Breaking a wall: the punch plays once on layer 1 while the legs keep running or standing on the
// base layer as in free running.
class BreakWallAnimatorState : public AnimatorStateBase {
 public:
  void ChangeState() override;
  void Drag(glm::vec2 direction) override { PlayLegs(direction); }

 private:
  engine::Routine Punch();
  bool PunchPlaying();
};
