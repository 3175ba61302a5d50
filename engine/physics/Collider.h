#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

struct ColliderBody;
class PhysicsWorld;

// Base of the shapes the physics world knows: BoxCollider, SphereCollider, CapsuleCollider and
// CharacterController. A collider takes part while it is enabled and its object is active in a
// loaded scene; it follows its object's world position, rotation and scale at every physics step
// (and at the moment it is switched on). The layer is its object's layer.
//
// Its shape fields (the size, centre, radius, height, isTrigger of each kind) are read at the
// first physics step after it is switched on, and again at every step after its object or
// anything else in its object's tree (the root object and all below it) has moved or changed
// parents. Set them before or together with placing the object; a shape changed later on an
// object that stands still takes effect at the next Physics::SyncTransforms(), or when it is
// switched off and on.
//
// A solid collider (isTrigger false) stops character controllers and thrown rigid bodies. A
// trigger stops nothing; it tells about overlaps instead.
//
// Trigger messages (OnTriggerEnter / OnTriggerStay / OnTriggerExit, to every component of each
// collider's object that is active, enabled or not, with the *other* collider as argument):
//   - Who: a pair of colliders on different objects whose layers collide, where at least one side
//     is on a moving object (an object with a CharacterController or a Rigidbody) and
//       * one of the two is a trigger and they overlap, or
//       * both are CharacterControllers and their capsules touch (within their skin widths,
//         since controllers stop each other a skin apart).
//     Two triggers or solids that both sit on still objects never tell each other anything.
//   - When: worked out in the physics step that follows the FixedUpdates of each fixed step.
//     Enter on the first step of an overlap, then stay at once (so stay comes on every step of the
//     overlap, the first included); exit once, on the first physics step at which the overlap has
//     ended. Within a step the exits come first, then the enters and stays, pair by pair.
//   - Order: the pairs go in the order their colliders were created; within a pair the collider
//     created first is told first (so of two characters that touch, the older one hears first).
//   - A controller that crosses a trigger within one Move (a large displacement through a thin
//     trigger) is told as though it overlapped it at that physics step: enter and stay then, exit
//     at the next step.
//   - Switching a collider off (enabled false, its object deactivated) ends its overlaps: each
//     one's exit comes at the next physics step, even if it was switched on again in between
//     (then a fresh enter follows). Destroying a collider or its object while it overlaps tells
//     the exits at once, during the destruction, while both colliders can still be passed.
//     Components of an object that is no longer active are not told.
class Collider : public Behaviour {
 public:
  ~Collider() override;

  bool isTrigger = false;

  // The local shape (before the object's scale and rotation).
  virtual ColliderShape shape() const = 0;
  // The world-space box around the collider where its object is now.
  Bounds bounds() const;
  // Increases with each collider made in this process: the order of OverlapSphere results and of
  // trigger messages.
  uint64_t creationIndex() const { return creationIndex_; }
  // Enabled, on an active object, and known to the physics world of the running runtime.
  bool isRegistered() const { return world_ != nullptr; }

 protected:
  Collider();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  PhysicsWorld* world() const { return world_; }
  ColliderBody* body() const { return body_.get(); }

 private:
  friend class PhysicsWorld;

  uint64_t creationIndex_;
  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<ColliderBody> body_;
};

}  // namespace engine
