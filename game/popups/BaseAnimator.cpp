/*
 * Plays one named animator state as a routine and reports its end through a callback. Both
 * PlayCoroutine overloads settle the layer and hand over to PlayOnLayer, which does the playing
 * and the waiting.
 */
#include "game/popups/BaseAnimator.h"

#include <utility>

#include "engine/routine/Wait.h"
#include "game/popups/WaitForAnimation.h"
#include "game/util/ZorvDebug.h"

void BaseAnimator::Awake() { Animator = GetComponent<engine::Animator>(); }

void BaseAnimator::Play(std::string StateName, std::function<void()> callback) {
  StartRoutine(PlayCoroutine(std::move(StateName), std::move(callback)));
}

engine::Routine BaseAnimator::PlayCoroutine(std::string StateName, std::function<void()> callback) {
  return PlayOnLayer(std::move(StateName), 0, std::move(callback));
}

engine::Routine BaseAnimator::PlayCoroutine(std::string StateName, std::string layerName,
                                            std::function<void()> callback) {
  const int layer = Animator ? Animator->GetLayerIndex(layerName) : -1;
  // An unknown layer name falls back to layer 0 after the log. A missing animator is left for
  // PlayOnLayer to log.
  if (Animator && layer < 0) ZorvDebug::LogError("No animation layer named " + layerName);
  return PlayOnLayer(std::move(StateName), layer < 0 ? 0 : layer, std::move(callback));
}

engine::Routine BaseAnimator::PlayOnLayer(std::string stateName, int layer, std::function<void()> callback) {
  if (engine::Animator* animator = Animator.get()) {
    animator->Play(stateName, layer, 0.0f);
    // Gives the animator a frame to enter the new state before WaitForAnimation looks at it.
    co_await engine::Wait::NextFrame();
    co_await WaitForAnimation(Animator.get(), layer);
  } else {
    // Without an animator there is nothing to wait for; the caller still gets its callback, so a
    // dialog without one still closes.
    ZorvDebug::LogError(name() + " has no Animator to play " + stateName);
  }
  if (callback) callback();
}

void BaseAnimator::SkipAnimation(const std::string& StateName) {
  // 1.0 is the end of the state, as 0.0 in PlayOnLayer is its start; no callback runs here.
  if (Animator) Animator->Play(StateName, 0, 1.0f);
}

int BaseAnimator::GetCurrentNameHash() const { return Animator ? Animator->GetCurrentStateInfo(0).fullPathHash : 0; }
