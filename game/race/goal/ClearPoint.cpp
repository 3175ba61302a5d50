/*
 * Varies the spectators' animation speeds at the start, so they do not move in step, and makes
 * them stand up for a collider whose own object carries a CharacterPresenter.
 */
#include "game/race/goal/ClearPoint.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Random.h"
#include "game/race/character/CharacterPresenter.h"

void ClearPoint::Start() {
  for (const auto& animator : _charaAnimators) {
    if (animator) animator->speed = engine::Random::Range(1.0f, 2.0f);
  }
}

void ClearPoint::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject()->GetComponent<CharacterPresenter>()) return;
  for (const auto& animator : _charaAnimators) {
    if (animator) animator->Play("Stand");
  }
}
