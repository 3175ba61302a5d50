/*
 * Turns a row of a vertical list into a scroll position and applies it. The three named entry
 * points differ only in the align value they hand to ScrollToCore, which adds up the heights of
 * the content's children in order and leaves the arithmetic to PositionOf.
 */
#include "game/util/ScrollRectExtension.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/util/ZorvDebug.h"

namespace {

// The part of the row the align point reaches, as the list measures it.
float InverseLerp(float from, float to, float value) {
  // Equal bounds would divide by zero below; a target row without height gets here.
  if (from == to) return 0.0f;
  return std::clamp((value - from) / (to - from), 0.0f, 1.0f);
}

}  // namespace

float ScrollRectExtension::ScrollToCentering(engine::ScrollRect& scrollRect, const engine::RectTransform& target) {
  return ScrollToCore(scrollRect, target, kCentering);
}

float ScrollRectExtension::ScrollToBeTop(engine::ScrollRect& scrollRect, const engine::RectTransform& target) {
  return ScrollToCore(scrollRect, target, 1.0f);
}

float ScrollRectExtension::ScrollToBeBottom(engine::ScrollRect& scrollRect, const engine::RectTransform& target) {
  return ScrollToCore(scrollRect, target, 0.0f);
}

float ScrollRectExtension::ScrollToCore(engine::ScrollRect& scrollRect, const engine::RectTransform& target,
                                        float align) {
  const engine::Transform* viewport = scrollRect.transform()->Find(engine::ScrollRect::ViewportName);
  const engine::Transform* content = viewport ? viewport->Find(engine::ScrollRect::ContentName) : nullptr;
  if (!content) {
    ZorvDebug::LogError("ScrollRectExtension.ScrollToCore: " + scrollRect.name() + " has no Viewport/Content");
    return scrollRect.verticalNormalizedPosition();
  }
  float total = 0.0f;
  float before = 0.0f;
  float targetHeight = 0.0f;
  bool passedTarget = false;
  for (size_t i = 0; i < content->childCount(); ++i) {
    const auto* row = content->GetChild(i)->gameObject()->GetComponent<engine::RectTransform>();
    const float height = row ? row->rect().height() : 0.0f;
    // The target is matched by address. If it is not a direct child of the content, before ends up
    // equal to total and the list goes to position 0, its bottom.
    if (row == &target) {
      targetHeight = height;
      passedTarget = true;
    } else if (!passedTarget) {
      before += height;
    }
    total += height;
  }
  const float normalized = PositionOf(before, targetHeight, total, align);
  scrollRect.SetVerticalNormalizedPosition(normalized);
  return normalized;
}

float ScrollRectExtension::PositionOf(float heightBefore, float targetHeight, float totalHeight, float align) {
  if (totalHeight == 0.0f) return 0.0f;
  const float pos = heightBefore + InverseLerp(0.0f, targetHeight, align);
  // The distance is measured from the top while position 1 is the top, hence the subtraction: a
  // pos of 250 in a list of 1000 gives 0.75.
  return std::clamp(1.0f - pos / totalHeight, 0.0f, 1.0f);
}
