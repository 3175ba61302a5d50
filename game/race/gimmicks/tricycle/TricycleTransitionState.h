#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "game/race/gimmicks/TransitionStateBase.h"

// Riding the tricycle ends when the screen is let go or the items run out: back to free running.
class TricycleTransitionState : public TransitionStateBase {
 public:
  explicit TricycleTransitionState(std::shared_ptr<CharacterModel> model) : TransitionStateBase(std::move(model)) {}

  void Tap(bool isTap) override;
  void Item(int32_t count) override;
};
