/*
 * Keeps a collider's Bullet collision object in step with its transform and shape. Sync compares
 * the stamp, shape and pose with those kept from the last placement; only a difference leads to a
 * new WorldShape and a new object transform, and only changed dimensions to a new Bullet shape.
 * group and mask read isTrigger afresh at each call, so they can change while Sync returns false.
 */
#include "engine/physics/ColliderBody.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"

namespace engine {

ColliderBody::ColliderBody(Collider& collider)
    : owner(collider),
      ownerTransform(*collider.transform()),
      upright(dynamic_cast<CharacterController*>(&collider) != nullptr) {
  object.setUserPointer(&owner);
  object.setUserIndex(BulletWorld::kColliderOwner);
  // Moved by the engine, never by the solver; sleeping keeps it off the world's per-step box update.
  object.setCollisionFlags(object.getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
  object.forceActivationState(DISABLE_SIMULATION);
}

namespace {

// Takes the largest stamp from the transform up to its root, so a change recorded on a parent
// counts too: stamps 5, 9 and 3 give 9.
uint64_t ChainStamp(const Transform* transform) {
  uint64_t stamp = 0;
  for (; transform; transform = transform->parent()) stamp = std::max(stamp, transform->changeStamp());
  return stamp;
}

}  // namespace

bool ColliderBody::Sync() {
  const uint64_t stampNow = ChainStamp(&ownerTransform);
  const ColliderShape shapeNow = owner.shape();
  if (everPlaced && stampNow == stamp && shapeNow == local) return false;
  const WorldPose now = WorldPose::Of(ownerTransform);
  stamp = stampNow;
  // A newer stamp with an equal pose and shape, as when a parent moved and came back, ends here.
  // The stamp is already stored, so the next call can leave at the first test.
  if (everPlaced && now == pose && shapeNow == local) return false;
  pose = now;
  local = shapeNow;
  const WorldShape world = WorldShape::Place(local, pose, upright);
  const bool resized = !everPlaced || world.kind != placed.kind || world.halfExtents != placed.halfExtents ||
                       world.radius != placed.radius || world.halfSegment != placed.halfSegment;
  if (resized) {
    // The assignment frees the old shape, so the object must be given the new pointer before
    // anything uses it.
    shape = MakeShape(world);
    object.setCollisionShape(shape.get());
  }
  placed = world;
  everPlaced = true;
  object.setWorldTransform(btTransform(ToBullet(placed.rotation), ToBullet(placed.center)));
  return true;
}

int ColliderBody::group() const { return owner.isTrigger ? kTriggerGroup : kSolidGroup; }
int ColliderBody::mask() const { return owner.isTrigger ? 0 : kBodyGroup; }

std::unique_ptr<btConvexShape> ColliderBody::MakeShape(const WorldShape& shape) {
  switch (shape.kind) {
    case ColliderShape::Kind::Box: {
      auto box = std::make_unique<btBoxShape>(ToBullet(shape.halfExtents));
      // Bullet rounds a box by its margin inside the given size; keep it small for thin boxes.
      const float smallest = std::min({shape.halfExtents.x, shape.halfExtents.y, shape.halfExtents.z});
      // A smallest half extent of 0.1 gives a margin of 0.025; from 0.16 up it stays at 0.04.
      box->setMargin(std::min(0.04f, smallest * 0.25f));
      return box;
    }
    case ColliderShape::Kind::Sphere: return std::make_unique<btSphereShape>(shape.radius);
    case ColliderShape::Kind::Capsule:
      // With no straight part between the caps the capsule is a sphere. Otherwise Bullet wants the
      // distance between the cap centres, which is twice the half segment.
      if (shape.halfSegment <= 0) return std::make_unique<btSphereShape>(shape.radius);
      return std::make_unique<btCapsuleShape>(shape.radius, shape.halfSegment * 2.0f);
  }
  return std::make_unique<btSphereShape>(shape.radius);
}

}  // namespace engine
