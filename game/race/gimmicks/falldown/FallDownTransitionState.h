#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "game/race/gimmicks/TransitionStateBase.h"

// A knocked-down character gets up (back to free running) once it has lain for the get-up time,
// counted over the physics steps on which it is driven.
class FallDownTransitionState : public TransitionStateBase {
 public:
  FallDownTransitionState(std::shared_ptr<CharacterModel> model, float getUpTime);
  // Made with the get-up time from the race's parameters (the state table).
  static std::unique_ptr<ITransitionState> Make(const CharacterStateSetup& setup);

  void Drag(glm::vec2 direction) override;
  float nowTime() const { return _nowTime; }

 private:
  float _nowTime = 0.0f;
  float _getUpTime;
};
