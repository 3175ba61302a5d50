#include "engine/physics/WorldShape.h"

#include <algorithm>
#include <cmath>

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

}  // namespace

WorldPose WorldPose::Of(const Transform& transform) {
  // Composed from the root down, without matrices: this runs for every collider at every step.
  WorldPose pose{transform.localPosition(), transform.localRotation(), transform.localScale()};
  for (const Transform* up = transform.parent(); up; up = up->parent()) {
    pose.position = up->localPosition() + up->localRotation() * (up->localScale() * pose.position);
    pose.rotation = up->localRotation() * pose.rotation;
    pose.scale = up->localScale() * pose.scale;
  }
  return pose;
}

WorldShape WorldShape::Place(const ColliderShape& local, const WorldPose& pose, bool upright) {
  const glm::vec3 scale = glm::abs(pose.scale);
  WorldShape out;
  out.kind = local.kind;
  out.center = pose.position + pose.rotation * (pose.scale * local.center);
  out.rotation = upright ? glm::quat(1, 0, 0, 0) : pose.rotation;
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
  return Place(collider.shape(), WorldPose::Of(*collider.transform()), upright);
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
