#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` around `center`, both in local terms: it turns and scales with its object.
// It is never thinner than 0.02 on any axis (a flattened box still makes a floor).
class BoxCollider : public Collider {
 public:
  BoxCollider() = default;
  explicit BoxCollider(const glm::vec3& boxSize, const glm::vec3& boxCenter = glm::vec3(0.0f))
      : center(boxCenter), size(boxSize) {}

  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};

  ColliderShape shape() const override;
};

}  // namespace engine
