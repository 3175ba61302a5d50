#pragma once

#include <memory>
#include <utility>

#include "game/race/gimmicks/TransitionStateBase.h"

// The break-wall trigger's routine ends the punch.
class BreakWallTransitionState : public TransitionStateBase {
 public:
  explicit BreakWallTransitionState(std::shared_ptr<CharacterModel> model) : TransitionStateBase(std::move(model)) {}
};
