#pragma once

#include <glm/vec2.hpp>

#include "game/race/gimmicks/AnimatorStateBase.h"

// Free running: "Idle" on entry, then "Idle" or "Run" on the base layer with the steering.
class CollectAnimatorState : public AnimatorStateBase {
 public:
  void ChangeState() override { Play("Idle", 0); }
  void Drag(glm::vec2 direction) override { PlayLegs(direction); }

 protected:
  void Start() override;

 private:
  // Read with the animator; the run clip keeps its own speed ("RunSpeed" stays 1).
  float _moveAnimationSpeed = 0.0f;
};
