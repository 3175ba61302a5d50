#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "render/PixelImage.h"

namespace render {

// Anti-aliased shapes on a PixelImage, in pixel coordinates (x right, y down), for the
// procedural pictures. Edges get one pixel of soft coverage.
class PicturePainter {
 public:
  explicit PicturePainter(PixelImage& image) : image_(image) {}

  void VerticalGradient(glm::vec4 top, glm::vec4 bottom, float y0, float y1);
  void Circle(glm::vec2 centre, float radius, glm::vec4 color);
  void Ring(glm::vec2 centre, float outer, float inner, glm::vec4 color);
  void RoundRect(glm::vec2 min, glm::vec2 max, float radius, glm::vec4 color);
  void Polygon(const std::vector<glm::vec2>& points, glm::vec4 color);
  void Line(glm::vec2 a, glm::vec2 b, float width, glm::vec4 color);

 private:
  // Fills the pixels of [min, max] by a signed distance (negative inside).
  template <typename Distance>
  void FillByDistance(glm::vec2 min, glm::vec2 max, glm::vec4 color, Distance distance);
  PixelImage& image_;
};

}  // namespace render
