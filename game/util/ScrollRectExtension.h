#pragma once

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

// Scrolls a vertical list so that one of its rows comes into view (the road map centres the
// current stage with it).
class ScrollRectExtension {
 public:
  // Each sets the list's vertical normalised position and returns it.
  static float ScrollToCentering(engine::ScrollRect& scrollRect, const engine::RectTransform& target);
  static float ScrollToBeTop(engine::ScrollRect& scrollRect, const engine::RectTransform& target);
  static float ScrollToBeBottom(engine::ScrollRect& scrollRect, const engine::RectTransform& target);

  // The rows are the children of "Viewport/Content" below the list. The position is
  // 1 - (heights of the rows before target + align / target's height, clamped to 0..1) / all
  // rows' heights, clamped to 0..1; 0 when the rows have no height. A list without
  // "Viewport/Content" is logged as an error and left where it is (its position is returned).
  static float ScrollToCore(engine::ScrollRect& scrollRect, const engine::RectTransform& target, float align);

  static constexpr float kCentering = 0.5f;
  // The position ScrollToCore gives a row of `targetHeight` with `heightBefore` of rows above it
  // in a list `totalHeight` tall; for lists that do not build all their rows.
  static float PositionOf(float heightBefore, float targetHeight, float totalHeight, float align);
};
