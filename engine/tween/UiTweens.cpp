/*
 * Builds UI tweens by giving To a getter, a setter and an end value for one property of a
 * component. The lambdas hold the component by reference and do not keep it alive, so each call
 * also passes it as the target, which stops the tween once the component is destroyed.
 */
#include "engine/tween/UiTweens.h"

#include "engine/tween/ValueTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::tween {

Tween DOAnchorPos(RectTransform& target, const glm::vec2& end, float duration) {
  return To([&target] { return target.anchoredPosition(); },
            [&target](const glm::vec2& value) { target.SetAnchoredPosition(value); }, end, duration, &target);
}

Tween DOAnchorPosX(RectTransform& target, float end, float duration) {
  return To([&target] { return target.anchoredPosition().x; },
            [&target](float x) {
              // Reads y afresh on each update, so a DOAnchorPosY on the same component can run
              // alongside without either undoing the other.
              target.SetAnchoredPosition({x, target.anchoredPosition().y});
            },
            end, duration, &target);
}

Tween DOAnchorPosY(RectTransform& target, float end, float duration) {
  return To([&target] { return target.anchoredPosition().y; },
            [&target](float y) {
              // Here x is the one read afresh and kept.
              target.SetAnchoredPosition({target.anchoredPosition().x, y});
            },
            end, duration, &target);
}

Tween DOSizeDelta(RectTransform& target, const glm::vec2& end, float duration) {
  return To([&target] { return target.sizeDelta(); }, [&target](const glm::vec2& value) { target.SetSizeDelta(value); },
            end, duration, &target);
}

Tween DOFade(CanvasGroup& target, float end, float duration) {
  return To([&target] { return target.alpha(); }, [&target](float alpha) { target.SetAlpha(alpha); }, end, duration,
            &target);
}

Tween DOFade(Graphic& target, float end, float duration) {
  // Only the alpha of the colour is read as the start value.
  return To([&target] { return target.color().a; }, [&target](float alpha) { target.SetAlpha(alpha); }, end, duration,
            &target);
}

}  // namespace engine::tween
