/*
 * Draws filled shapes by measuring, for pixel centres near the shape, the signed distance to its
 * outline. Circle, Ring, RoundRect, Polygon and Line hand their bounds and a distance function to
 * FillByDistance, which turns distance into coverage and blends. VerticalGradient works by rows
 * instead and has no soft edges.
 */
#include "render/PicturePainter.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace render {

template <typename Distance>
void PicturePainter::FillByDistance(glm::vec2 min, glm::vec2 max, glm::vec4 color, Distance distance) {
  // One extra pixel on each side leaves room for the soft edge.
  const int x0 = std::max(0, static_cast<int>(std::floor(min.x - 1)));
  const int y0 = std::max(0, static_cast<int>(std::floor(min.y - 1)));
  const int x1 = std::min(image_.width(), static_cast<int>(std::ceil(max.x + 1)));
  const int y1 = std::min(image_.height(), static_cast<int>(std::ceil(max.y + 1)));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const float d = distance(glm::vec2(x + 0.5f, y + 0.5f));
      // Half coverage on the outline itself: d = -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0.
      const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
      if (coverage > 0.0f) image_.Blend(x, y, color, coverage);
    }
  }
}

void PicturePainter::VerticalGradient(glm::vec4 top, glm::vec4 bottom, float y0, float y1) {
  const int from = std::max(0, static_cast<int>(y0));
  const int to = std::min(image_.height(), static_cast<int>(std::ceil(y1)));
  for (int y = from; y < to; ++y) {
    // Sampled at row centres: from 0 to 4 the values are 0.125, 0.375, 0.625 and 0.875. An empty
    // range would divide by zero.
    const float t = y1 > y0 ? (y + 0.5f - y0) / (y1 - y0) : 0.0f;
    const glm::vec4 c = glm::mix(top, bottom, std::clamp(t, 0.0f, 1.0f));
    for (int x = 0; x < image_.width(); ++x) image_.Blend(x, y, c);
  }
}

void PicturePainter::Circle(glm::vec2 centre, float radius, glm::vec4 color) {
  FillByDistance(centre - radius, centre + radius, color,
                 [&](glm::vec2 p) { return glm::distance(p, centre) - radius; });
}

void PicturePainter::Ring(glm::vec2 centre, float outer, float inner, glm::vec4 color) {
  FillByDistance(centre - outer, centre + outer, color, [&](glm::vec2 p) {
    const float r = glm::distance(p, centre);
    // The larger value wins: with radii 10 and 6, r = 8 gives -2, inside, and r = 5 gives 1,
    // outside.
    return std::max(r - outer, inner - r);
  });
}

void PicturePainter::RoundRect(glm::vec2 min, glm::vec2 max, float radius, glm::vec4 color) {
  const glm::vec2 centre = (min + max) * 0.5f;
  const glm::vec2 half = (max - min) * 0.5f;
  // Limited to half the shorter side, where the corners meet in a pill shape.
  radius = std::min({radius, half.x, half.y});
  FillByDistance(min, max, color, [&](glm::vec2 p) {
    const glm::vec2 q = glm::abs(p - centre) - half + radius;
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
  });
}

void PicturePainter::Polygon(const std::vector<glm::vec2>& points, glm::vec4 color) {
  if (points.size() < 3) return;
  glm::vec2 min = points[0], max = points[0];
  for (const auto& p : points) min = glm::min(min, p), max = glm::max(max, p);
  FillByDistance(min, max, color, [&](glm::vec2 p) {
    // Exact distance to the outline, negative inside (even-odd rule).
    float nearest = 1e9f;
    bool inside = false;
    // j trails i and starts at the last point, which closes the outline.
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const glm::vec2 a = points[j], b = points[i];
      const glm::vec2 ab = b - a;
      const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
      nearest = std::min(nearest, glm::distance(p, a + ab * t));
      // The first test fails for a horizontal edge, so the division never sees zero.
      if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside ? -nearest : nearest;
  });
}

void PicturePainter::Line(glm::vec2 a, glm::vec2 b, float width, glm::vec4 color) {
  const float half = width * 0.5f;
  FillByDistance(glm::min(a, b) - half, glm::max(a, b) + half, color, [&](glm::vec2 p) {
    const glm::vec2 ab = b - a;
    // Clamping t to the segment gives round ends; the lower bound on the divisor makes equal
    // points draw a dot.
    const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
    return glm::distance(p, a + ab * t) - half;
  });
}

}  // namespace render
