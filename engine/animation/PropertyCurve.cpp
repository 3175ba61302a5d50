/*
 * Turns normalised time into a value and supplies the setters that write such values into an
 * object. The named factories all go through Custom, which pairs a range and an easing with a
 * setter; ValueAt computes the number that the setter takes.
 */
#include "engine/animation/PropertyCurve.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Easing.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

float PropertyCurve::ValueAt(float normalizedTime) const {
  // Time is clamped, so 2.25 gives the end value; a repeating curve needs the fraction 0.25 passed
  // in. Linear from 0.8 to 1 at time 0.5 gives 0.9.
  const float t = tween::Easing::Evaluate(ease, std::clamp(normalizedTime, 0.0f, 1.0f), tween::Ease::Linear);
  return from + (to - from) * t;
}

PropertyCurve PropertyCurve::LocalScale(float from, float to, tween::Ease ease) {
  return Custom(
      "localScale", from, to,
      [](GameObject& animated, float value) { animated.transform()->SetLocalScale(glm::vec3(value)); }, ease);
}

PropertyCurve PropertyCurve::CanvasGroupAlpha(float from, float to, tween::Ease ease) {
  return Custom(
      "CanvasGroup.alpha", from, to,
      [](GameObject& animated, float value) {
        // Without a CanvasGroup on the object the write is skipped.
        if (auto* group = animated.GetComponent<CanvasGroup>()) group->SetAlpha(value);
      },
      ease);
}

PropertyCurve PropertyCurve::LocalPositionY(float from, float to, tween::Ease ease) {
  return Custom(
      "localPosition.y", from, to,
      [](GameObject& animated, float value) {
        // The whole position is read first so that x and z survive the write.
        glm::vec3 position = animated.transform()->localPosition();
        position.y = value;
        animated.transform()->SetLocalPosition(position);
      },
      ease);
}

PropertyCurve PropertyCurve::Custom(std::string property, float from, float to, Apply apply, tween::Ease ease) {
  PropertyCurve curve;
  curve.property = std::move(property);
  curve.from = from;
  curve.to = to;
  curve.ease = ease;
  curve.apply = std::move(apply);
  return curve;
}

}  // namespace engine
