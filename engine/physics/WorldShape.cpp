#include "engine/physics/WorldShape.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_access.hpp>

#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"

namespace engine {
namespace {

// Sizes below this are treated as this, so a flattened object still has a shape.
constexpr float kMinSize = 1e-4f;
// Sweeps slip through boxes much thinner than this, so a box is never thinner (a floor made of a
// flattened box still holds characters up).
constexpr float kMinBoxHalfExtent = 0.01f;

glm::quat RotationOf(const glm::mat4& m, const glm::vec3& scale) {
  glm::mat3 axes;
  for (int i = 0; i < 3; ++i) {
    const glm::vec3 column(glm::column(m, i));
    axes[i] = scale[i] > 0 ? column / scale[i] : glm::vec3(i == 0, i == 1, i == 2);
  }
  // A mirroring scale leaves a reflection; flip one axis back to a rotation.
  if (glm::determinant(axes) < 0) axes[0] = -axes[0];
  return glm::normalize(glm::quat_cast(axes));
}

}  // namespace

WorldShape WorldShape::Place(const ColliderShape& local, const glm::mat4& m, bool upright) {
  const glm::vec3 scale(glm::length(glm::vec3(glm::column(m, 0))), glm::length(glm::vec3(glm::column(m, 1))),
                        glm::length(glm::vec3(glm::column(m, 2))));
  WorldShape out;
  out.kind = local.kind;
  out.center = glm::vec3(m * glm::vec4(local.center, 1.0f));
  out.rotation = upright ? glm::quat(1, 0, 0, 0) : RotationOf(m, scale);
  switch (local.kind) {
    case ColliderShape::Kind::Box:
      out.halfExtents = glm::max(glm::abs(local.size) * scale * 0.5f, glm::vec3(kMinBoxHalfExtent));
      break;
    case ColliderShape::Kind::Sphere:
      out.radius = std::max(std::abs(local.radius) * std::max({scale.x, scale.y, scale.z}), kMinSize);
      break;
    case ColliderShape::Kind::Capsule:
      out.radius = std::max(std::abs(local.radius) * std::max(scale.x, scale.z), kMinSize);
      out.halfSegment = std::max(0.0f, std::abs(local.height) * scale.y * 0.5f - out.radius);
      break;
  }
  return out;
}

WorldShape WorldShape::Of(const Collider& collider) {
  const bool upright = dynamic_cast<const CharacterController*>(&collider) != nullptr;
  return Place(collider.shape(), collider.transform()->localToWorldMatrix(), upright);
}

Bounds WorldShape::bounds() const {
  glm::vec3 extents(radius);
  if (kind == ColliderShape::Kind::Box) {
    const glm::mat3 r = glm::mat3_cast(rotation);
    for (int axis = 0; axis < 3; ++axis) {
      extents[axis] = std::abs(r[0][axis]) * halfExtents.x + std::abs(r[1][axis]) * halfExtents.y +
                      std::abs(r[2][axis]) * halfExtents.z;
    }
  } else if (kind == ColliderShape::Kind::Capsule) {
    extents += glm::abs(rotation * glm::vec3(0, halfSegment, 0));
  }
  return {center, extents * 2.0f};
}

}  // namespace engine
