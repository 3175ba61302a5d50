#pragma once

#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

// A component that plays a named state of its object's animator and tells when it has ended.
class BaseAnimator : public engine::Behaviour {
 public:
  // Starts PlayCoroutine on this object and returns at once.
  void Play(std::string StateName, std::function<void()> callback = {});
  // Plays the state on layer 0 from its start, waits one frame, waits until it has played
  // through (or the animator has left it), then runs the callback.
  engine::Routine PlayCoroutine(std::string StateName, std::function<void()> callback = {});
  // The same on the layer of that name.
  engine::Routine PlayCoroutine(std::string StateName, std::string layerName, std::function<void()> callback);
  // Shows the state's last frame at once.
  void SkipAnimation(const std::string& StateName);
  // Full-path hash of the current state on layer 0 (0 without an animator).
  int GetCurrentNameHash() const;

  // The animator of this object; null when it has none.
  engine::Ref<engine::Animator> Animator;

 protected:
  void Awake() override;

 private:
  engine::Routine PlayOnLayer(std::string stateName, int layer, std::function<void()> callback);
};
