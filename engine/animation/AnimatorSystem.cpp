/*
 * Keeps one list of enabled animators per runtime and advances it from a frame hook. Animators add
 * and remove themselves as they are enabled and disabled, and the list holds them through Ref, so
 * entries that have gone empty are skipped and then erased.
 */
#include "engine/animation/AnimatorSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/ExceptionReport.h"
#include "engine/core/PerRuntime.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

PerRuntime<AnimatorSystem>& Systems() {
  static PerRuntime<AnimatorSystem> systems;
  return systems;
}

}  // namespace

AnimatorSystem* AnimatorSystem::ForCurrentRuntime() { return Systems().Get(); }

AnimatorSystem::AnimatorSystem(Runtime& runtime) : runtime_(runtime) {
  runtime_.AddFrameHook(FramePhase::AfterRoutines, [this] { Update(); });
}

void AnimatorSystem::Add(Animator* animator) {
  // A second entry for the same animator would advance it twice in one frame.
  if (std::find(animators_.begin(), animators_.end(), animator) == animators_.end()) animators_.emplace_back(animator);
}

void AnimatorSystem::Remove(const Animator* animator) {
  std::erase_if(animators_, [animator](const Ref<Animator>& held) { return held.get() == animator || !held; });
}

void AnimatorSystem::Update() {
  const double scaled = runtime_.clock().deltaTime();
  const double unscaled = runtime_.clock().unscaledDeltaTime();
  // Walks a copy because callbacks may enable or disable animators and so change the list. One
  // added meanwhile first advances in the next frame; one disabled meanwhile is caught by the
  // check below.
  updating_ = animators_;
  for (const Ref<Animator>& held : updating_) {
    Animator* animator = held.get();
    if (!animator || !animator->isActiveAndEnabled()) continue;
    const double dt = animator->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : scaled;
    ExceptionReport::Guard([&] { return ExceptionReport::TypeName(typeid(*animator)) + " animator update"; },
                           [&] { animator->AdvanceTime(static_cast<float>(dt)); });
  }
  updating_.clear();
  std::erase_if(animators_, [](const Ref<Animator>& held) { return !held; });
}

}  // namespace engine
