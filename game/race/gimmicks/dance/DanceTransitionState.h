#pragma once

#include <memory>
#include <utility>

#include "game/race/gimmicks/TransitionStateBase.h"

// A dancing character stays at the goal for the rest of the stage.
class DanceTransitionState : public TransitionStateBase {
 public:
  explicit DanceTransitionState(std::shared_ptr<CharacterModel> model) : TransitionStateBase(std::move(model)) {}
};
