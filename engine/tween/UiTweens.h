#pragma once

#include <glm/vec2.hpp>

#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Graphic;
class RectTransform;
}  // namespace engine

namespace engine::tween {

// Shortcut tweens of the UI model. Each starts from the value it finds when it starts playing
// and stops by itself once its component is destroyed.
Tween DOAnchorPos(RectTransform& target, const glm::vec2& end, float duration);
Tween DOAnchorPosX(RectTransform& target, float end, float duration);
Tween DOAnchorPosY(RectTransform& target, float end, float duration);
Tween DOSizeDelta(RectTransform& target, const glm::vec2& end, float duration);
// The alpha of a whole subtree, or of one image or text.
Tween DOFade(CanvasGroup& target, float end, float duration);
Tween DOFade(Graphic& target, float end, float duration);

}  // namespace engine::tween
