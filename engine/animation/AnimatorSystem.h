#pragma once

#include <vector>

#include "engine/core/FrameHooks.h"
#include "engine/core/Ref.h"

namespace engine {

class Animator;
class Runtime;

// Advances the enabled animators of one runtime once a frame, after the routines have resumed
// and before LateUpdate, each on scaled or unscaled time as its update mode says.
class AnimatorSystem {
 public:
  // The system of the current runtime, made on first use; null when no runtime is running.
  static AnimatorSystem* ForCurrentRuntime();

  explicit AnimatorSystem(Runtime& runtime);
  AnimatorSystem(const AnimatorSystem&) = delete;
  AnimatorSystem& operator=(const AnimatorSystem&) = delete;

  void Add(Animator* animator);
  void Remove(const Animator* animator);
  size_t count() const { return animators_.size(); }

 private:
  void Update();

  Runtime& runtime_;
  std::vector<Ref<Animator>> animators_;
  std::vector<Ref<Animator>> updating_;
};

}  // namespace engine
