#pragma once

#include <memory>
#include <utility>

#include <glm/vec2.hpp>

#include "game/race/gimmicks/TransitionStateBase.h"

// Running holds the steering straight ahead, (0, 1), on every step; it stays so after the run
// until the character's input writes a new direction.
class RunTransitionState : public TransitionStateBase {
 public:
  explicit RunTransitionState(std::shared_ptr<CharacterModel> model) : TransitionStateBase(std::move(model)) {}

  void Drag(glm::vec2 direction) override;
};
