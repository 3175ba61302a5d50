#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/Bounds.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class Collider;
class Transform;

// Where an object is in the world: position, rotation and (lossy) scale, composed up its parents.
struct WorldPose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};

  static WorldPose Of(const Transform& transform);
  bool operator==(const WorldPose&) const = default;
};

// A collider's shape placed in the world: its object's scale applied to the sizes, its rotation
// and position to the pose.
struct WorldShape {
  ColliderShape::Kind kind = ColliderShape::Kind::Box;
  glm::vec3 center{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 halfExtents{0.5f};  // box
  float radius = 0.5f;          // sphere, capsule
  float halfSegment = 0.0f;     // capsule: half the distance between the centres of its caps

  // local placed at an object's pose; an upright shape ignores the rotation.
  static WorldShape Place(const ColliderShape& local, const WorldPose& pose, bool upright);
  static WorldShape Of(const Collider& collider);
  Bounds bounds() const;

  bool operator==(const WorldShape&) const = default;
};

}  // namespace engine
