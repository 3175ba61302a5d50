#pragma once

#include <algorithm>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

namespace engine {

// An axis-aligned rectangle, y up.
struct UiRect {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};

  static UiRect FromMinSize(glm::vec2 min, glm::vec2 size) { return {min, min + size}; }
  glm::vec2 size() const { return max - min; }
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  glm::vec2 center() const { return (min + max) * 0.5f; }
  // Edges included, so a point on the border of two touching rectangles hits both.
  bool Contains(glm::vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  UiRect Intersect(const UiRect& other) const {
    const glm::vec2 lo = glm::max(min, other.min);
    return {lo, glm::max(lo, glm::min(max, other.max))};
  }
};

// Where a rectangle of the UI is on screen: its rectangle in its own space (the pivot at the
// origin) and the 2-D affine matrix from that space to screen pixels (bottom left, y up).
struct UiPlacement {
  glm::mat3 toScreen{1.0f};
  UiRect rect;

  glm::vec2 ToScreen(glm::vec2 local) const {
    const glm::vec3 p = toScreen * glm::vec3(local, 1.0f);
    return {p.x, p.y};
  }
};

}  // namespace engine
