#pragma once

#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/render/BoundingBox.h"

namespace render {

// What a camera can see: the six planes of its view volume, read off its view-projection
// matrix. A box is seen unless it lies wholly outside one of the planes (a box near a corner may
// be kept though unseen; none that shows is ever dropped).
class ViewFrustum {
 public:
  explicit ViewFrustum(const glm::mat4& viewProjection);

  bool Sees(const engine::BoundingBox& box) const;

 private:
  std::array<glm::vec4, 6> planes_;  // inside where dot(plane.xyz, point) + plane.w >= 0
};

}  // namespace render
