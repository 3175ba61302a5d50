#pragma once

#include <memory>
#include <utility>

#include "game/race/gimmicks/TransitionStateBase.h"

// Every press while pulling the vegetable costs one item (never below 0).
class VegetableTransitionState : public TransitionStateBase {
 public:
  explicit VegetableTransitionState(std::shared_ptr<CharacterModel> model) : TransitionStateBase(std::move(model)) {}

  void Tap(bool isTap) override;
};
