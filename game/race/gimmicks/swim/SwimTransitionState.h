#pragma once

#include <memory>
#include <utility>

#include "game/race/gimmicks/TransitionStateBase.h"

// Swimming ends at the gimmick's end or when the items run out.
class SwimTransitionState : public TransitionStateBase {
 public:
  explicit SwimTransitionState(std::shared_ptr<CharacterModel> model) : TransitionStateBase(std::move(model)) {}
};
