#include "engine/render/BoundingBox.h"

#include <glm/common.hpp>
#include <glm/mat3x3.hpp>

namespace engine {

BoundingBox BoundingBox::OfMesh(MeshKind kind) {
  switch (kind) {
    case MeshKind::Capsule:
    case MeshKind::Cylinder: return {{0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.5f}};
    case MeshKind::Plane: return {{0.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 5.0f}};
    // A body is 2 units tall standing; lying down or swimming it reaches as far along the ground.
    case MeshKind::CharacterBody: return {{0.0f, 0.75f, 0.0f}, {2.3f, 1.85f, 2.3f}};
    case MeshKind::Box:
    case MeshKind::Sphere: break;
  }
  return {{0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f}};
}

BoundingBox BoundingBox::Transformed(const glm::mat4& world) const {
  const glm::mat3 turn(world);
  return {glm::vec3(world * glm::vec4(centre, 1.0f)),
          glm::abs(turn[0]) * reach.x + glm::abs(turn[1]) * reach.y + glm::abs(turn[2]) * reach.z};
}

}  // namespace engine
