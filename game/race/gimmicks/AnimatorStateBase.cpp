/*
 * Finds the character's animator on demand and plays states on it. Play looks it up and plays in
 * the same call, while PlayLegs spends a call on the lookup and animates from the next one.
 */
#include "game/race/gimmicks/AnimatorStateBase.h"

#include <glm/geometric.hpp>

#include "engine/animation/Animator.h"

void AnimatorStateBase::Start() { _animator = FindAnimator(); }

engine::Animator* AnimatorStateBase::FindAnimator() const { return GetComponentInChildren<engine::Animator>(); }

engine::Animator* AnimatorStateBase::animator() {
  if (!_animator) _animator = FindAnimator();
  return _animator.get();
}

void AnimatorStateBase::Play(std::string_view state, int layer) {
  if (engine::Animator* found = animator()) found->Play(state, layer);
}

void AnimatorStateBase::PlayLegs(glm::vec2 direction) {
  if (!_animator) {
    _animator = FindAnimator();
    return;
  }
  _animator->SetFloat("RunSpeed", 1.0f);
  // Compares the squared length, so steering shorter than about 0.00001 counts as standing.
  const bool standing = glm::dot(direction, direction) < 1e-10f;
  _animator->Play(standing ? "Idle" : "Run", 0);
}
