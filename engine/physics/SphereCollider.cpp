/*
 * Hands over centre and radius as set, without applying the object's scale.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

ColliderShape SphereCollider::shape() const {
  ColliderShape out;
  out.kind = ColliderShape::Kind::Sphere;
  out.center = center;
  out.radius = radius;
  return out;
}

}  // namespace engine
