/*
 * Turns getters, setters and plain callbacks into Tweener objects and starts them through
 * Tween::Play. The To overloads share one template that interpolates between a captured start and
 * a fixed end. Settings such as ease, delay and target are applied before Play takes over the
 * core.
 */
#include "engine/tween/ValueTweens.h"

#include <utility>

#include "engine/render/Material.h"
#include "engine/tween/Tweener.h"

namespace engine::tween {
namespace {

// With start 2 and end 10, progress 0.25 sets 4, and an overshooting progress of 1.1 sets 10.8. An
// empty getter starts from T{}, and an empty setter is skipped.
template <class T, class Get, class Set>
Tween ValueTween(Get getter, Set setter, T end, float duration, const Object* target) {
  // Shared by both lambdas: the startup one writes it and the apply one reads it. A plain capture
  // would give each its own copy.
  auto start = std::make_shared<T>();
  auto core = std::make_shared<Tweener>(
      duration, [start, getter] { *start = getter ? getter() : T{}; },
      [start, setter, end](float p) {
        if (setter) setter(*start + (end - *start) * p);
      });
  core->SetTarget(target);
  return Tween::Play(std::move(core));
}

}  // namespace

Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
         const Object* target) {
  return ValueTween<float>(std::move(getter), std::move(setter), end, duration, target);
}

Tween To(std::function<glm::vec2()> getter, std::function<void(const glm::vec2&)> setter, const glm::vec2& end,
         float duration, const Object* target) {
  return ValueTween<glm::vec2>(std::move(getter), std::move(setter), end, duration, target);
}

Tween To(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter, const glm::vec3& end,
         float duration, const Object* target) {
  return ValueTween<glm::vec3>(std::move(getter), std::move(setter), end, duration, target);
}

Tween DOFade(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
             const Object* target) {
  return To(std::move(getter), std::move(setter), end, duration, target);
}

// No target is set here; instead each callback locks the weak pointer and does nothing once the
// material is gone.
Tween DOFade(const std::shared_ptr<Material>& material, float end, float duration) {
  std::weak_ptr<Material> weak = material;
  auto start = std::make_shared<float>(0.0f);
  auto core = std::make_shared<Tweener>(
      duration,
      [start, weak] {
        if (auto m = weak.lock()) *start = m->alpha();
      },
      [start, weak, end](float p) {
        if (auto m = weak.lock()) m->SetAlpha(*start + (end - *start) * p);
      });
  return Tween::Play(std::move(core));
}

Tween Virtual(float from, float to, float duration, std::function<void(float)> update) {
  auto core = std::make_shared<Tweener>(duration, nullptr, [from, to, update = std::move(update)](float p) {
    if (update) update(from + (to - from) * p);
  });
  // Without this the Tweener would fall back to its default ease and the value would not move
  // evenly.
  core->SetEase(Ease::Linear);
  return Tween::Play(std::move(core));
}

// A tween of zero length with nothing to apply: the delay does the waiting and completion makes
// the call.
Tween DelayedCall(float delay, std::function<void()> call, bool unscaledTime) {
  auto core = std::make_shared<Tweener>(0.0f, nullptr, nullptr);
  core->SetDelay(delay);
  core->SetUnscaled(unscaledTime);
  core->onComplete = std::move(call);
  return Tween::Play(std::move(core));
}

}  // namespace engine::tween
