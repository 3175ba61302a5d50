#pragma once

#include <memory>
#include <utility>

#include "game/race/gimmicks/TransitionStateBase.h"

// Free running is left only through triggers, collisions and the goal.
class CollectTransitionState : public TransitionStateBase {
 public:
  explicit CollectTransitionState(std::shared_ptr<CharacterModel> model) : TransitionStateBase(std::move(model)) {}
};
