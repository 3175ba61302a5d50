#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include <glm/vec2.hpp>

#include "game/race/gimmicks/ITransitionState.h"

class CharacterModel;
struct CharacterStateSetup;

// Base of the transition states: a plain object holding the character's model. Every call does
// nothing unless a state overrides it.
class TransitionStateBase : public ITransitionState {
 public:
  explicit TransitionStateBase(std::shared_ptr<CharacterModel> model) : _model(std::move(model)) {}

  void Drag(glm::vec2 /*direction*/) override {}
  void Tap(bool /*isTap*/) override {}
  void Item(int32_t /*count*/) override {}

 protected:
  std::shared_ptr<CharacterModel> _model;
};
