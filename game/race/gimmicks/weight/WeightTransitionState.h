#pragma once

#include <memory>
#include <utility>

#include "game/race/gimmicks/TransitionStateBase.h"

// The weight trigger's check decides when the lift ends.
class WeightTransitionState : public TransitionStateBase {
 public:
  explicit WeightTransitionState(std::shared_ptr<CharacterModel> model) : TransitionStateBase(std::move(model)) {}
};
