/*
 * Copies the capsule's local centre, radius and full height unchanged into a shape description.
 */
#include "engine/physics/CapsuleCollider.h"

namespace engine {

ColliderShape CapsuleCollider::shape() const {
  ColliderShape out;
  out.kind = ColliderShape::Kind::Capsule;
  out.center = center;
  out.radius = radius;
  out.height = height;
  return out;
}

}  // namespace engine
