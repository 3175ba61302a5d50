#pragma once

#include <functional>
#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/tween/Tween.h"

namespace engine {
class Material;
class Object;
}  // namespace engine

namespace engine::tween {

// Tweens of any value reached through a getter and a setter. Give the object the value belongs
// to as `target`, so the tween stops once that object is destroyed.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
         const Object* target = nullptr);
Tween To(std::function<glm::vec2()> getter, std::function<void(const glm::vec2&)> setter, const glm::vec2& end,
         float duration, const Object* target = nullptr);
Tween To(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter, const glm::vec3& end,
         float duration, const Object* target = nullptr);
// An alpha through its getter and setter (a canvas group's, a material's, ...).
Tween DOFade(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
             const Object* target = nullptr);
// A material's alpha; the tween holds the material only weakly and stops once it is gone.
Tween DOFade(const std::shared_ptr<Material>& material, float end, float duration);
// Calls `update` with a value going from `from` to `to` (linear unless eased otherwise).
Tween Virtual(float from, float to, float duration, std::function<void(float)> update);
// Calls `call` once after `delay` seconds (unscaled time when asked).
Tween DelayedCall(float delay, std::function<void()> call, bool unscaledTime = false);

}  // namespace engine::tween
