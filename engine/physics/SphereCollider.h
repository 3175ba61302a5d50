#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A ball around `center` (local); its radius grows with the largest axis of its object's scale.
class SphereCollider : public Collider {
 public:
  SphereCollider() = default;
  explicit SphereCollider(float sphereRadius, const glm::vec3& sphereCenter = glm::vec3(0.0f))
      : center(sphereCenter), radius(sphereRadius) {}

  glm::vec3 center{0.0f};
  float radius = 0.5f;

  ColliderShape shape() const override;
};

}  // namespace engine
