#pragma once

// Private to engine/physics (Bullet types).

#include <cstdint>
#include <memory>

#include "engine/physics/BulletWorld.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/WorldShape.h"

namespace engine {

class Collider;
class Transform;

// The Bullet side of one collider: its collision object and shape, and the placement it was last
// given, so a collider whose transform has not changed costs one matrix comparison per step.
struct ColliderBody {
  explicit ColliderBody(Collider& owner);
  ColliderBody(const ColliderBody&) = delete;
  ColliderBody& operator=(const ColliderBody&) = delete;

  // Reads the transform and the shape; on any change re-places the collision object. Returns
  // true when it changed (the broad-phase box then needs updating).
  bool Sync();
  // The broad-phase group and mask for the collider as it is now.
  int group() const;
  int mask() const;

  static std::unique_ptr<btConvexShape> MakeShape(const WorldShape& shape);

  Collider& owner;
  Transform& ownerTransform;  // a component's object, and so its transform, is its own for life
  const bool upright;         // a character controller's capsule does not turn
  btCollisionObject object;
  std::unique_ptr<btConvexShape> shape;
  WorldShape placed;
  ColliderShape local;
  WorldPose pose;
  uint64_t stamp = 0;  // the largest change stamp along its transform's parents when placed
  bool everPlaced = false;
  bool inWorld = false;
  bool moving = false;  // on an object with a character controller or a rigid body
  int addedGroup = 0;   // the group it was added with
  size_t slot = 0;      // its index in the world's list
};

}  // namespace engine
