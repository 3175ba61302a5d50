#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "game/race/gimmicks/TransitionStateBase.h"

// Pushing the wall ends when the screen is let go or the items run out: back to free running.
class PushWallTransitionState : public TransitionStateBase {
 public:
  explicit PushWallTransitionState(std::shared_ptr<CharacterModel> model) : TransitionStateBase(std::move(model)) {}

  void Tap(bool isTap) override;
  void Item(int32_t count) override;
};
