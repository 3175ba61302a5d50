#pragma once

#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/race/gimmicks/IAnimatorState.h"

namespace engine {
class Animator;
}

// Base of the animator states: a component on the character that plays states on the first
// animator among the character's children, cached on Start and looked up again whenever the
// cache is empty. Every call does nothing unless a state overrides it.
class AnimatorStateBase : public engine::Behaviour, public IAnimatorState {
 public:
  void ChangeState() override {}
  void Drag(glm::vec2 /*direction*/) override {}
  void Tap(bool /*isTap*/) override {}

 protected:
  void Start() override;

  // The cached animator, looked up first if the cache is empty; null if the character has none.
  engine::Animator* animator();
  // Plays the state on the layer that has it (-1) or on the given layer.
  void Play(std::string_view state, int layer = -1);
  // The free-running legs: "RunSpeed" 1, then "Idle" without steering or "Run" with it, on the
  // base layer. Before the animator is cached, the step only looks it up.
  void PlayLegs(glm::vec2 direction);

  engine::Ref<engine::Animator> _animator;

 private:
  engine::Animator* FindAnimator() const;
};
