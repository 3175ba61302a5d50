#include "render/ViewFrustum.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace render {

ViewFrustum::ViewFrustum(const glm::mat4& viewProjection) {
  const glm::mat4 rows = glm::transpose(viewProjection);
  // Left, right, bottom, top, near, far: clip space's -w <= x, y, z <= w.
  planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
             rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool ViewFrustum::Sees(const engine::BoundingBox& box) const {
  for (const glm::vec4& plane : planes_) {
    const glm::vec3 normal(plane);
    // How far the box reaches towards the plane's inside, and where its centre is.
    const float reach = glm::dot(glm::abs(normal), box.reach);
    if (glm::dot(normal, box.centre) + plane.w + reach < 0.0f) return false;
  }
  return true;
}

}  // namespace render
