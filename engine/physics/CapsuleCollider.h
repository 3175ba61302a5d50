#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule along its object's local Y axis around `center`; `height` includes both caps (a
// height below twice the radius makes a ball). The radius scales with the larger of the
// object's X and Z scale, the height with its Y scale.
class CapsuleCollider : public Collider {
 public:
  CapsuleCollider() = default;
  CapsuleCollider(float capsuleRadius, float capsuleHeight, const glm::vec3& capsuleCenter = glm::vec3(0.0f))
      : center(capsuleCenter), radius(capsuleRadius), height(capsuleHeight) {}

  glm::vec3 center{0.0f};
  float radius = 0.5f;
  float height = 2.0f;

  ColliderShape shape() const override;
};

}  // namespace engine
