/*
 * Copies the box's local centre and size unchanged into a shape description.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

ColliderShape BoxCollider::shape() const {
  ColliderShape out;
  out.kind = ColliderShape::Kind::Box;
  out.center = center;
  out.size = size;
  return out;
}

}  // namespace engine
