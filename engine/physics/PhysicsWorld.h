#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/FrameHooks.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class BulletWorld;
class CharacterController;
class Collider;
class ColliderTrees;
class GameObject;
class Rigidbody;
class Runtime;
class TriggerTracker;

// The physics world of one runtime, made on first use: the colliders that are switched on, the
// rigid bodies, the collision matrix and the overlaps of the last step. It steps from the
// runtime's AfterFixedUpdate hook (the physics step of the frame order). Game code uses the
// components and Physics; this class is for the engine (and benchmarks that time one step).
class PhysicsWorld {
 public:
  // The world of the current runtime, made when missing; null when no runtime is running.
  static PhysicsWorld* ForCurrentRuntime();
  // The world of the current runtime if it was made, else null.
  static PhysicsWorld* PeekCurrentRuntime();

  explicit PhysicsWorld(Runtime& runtime);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // One physics step of seconds: sync colliders, integrate bodies, tell trigger messages. The
  // step looks only at colliders whose tree (their root object and everything under it) moved
  // or changed since the last step, so a course of still colliders costs nothing per step.
  void Step(float seconds);
  // Brings every collider in line with its transform and its shape fields, moved or not.
  void SyncTransforms();

  std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, int layerMask);

  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool LayersCollide(int a, int b) const;
  // Whether a solid collider stops this controller (layers, and the "PlayerBlocker" rule).
  bool Stops(const Collider& solid, const CharacterController& controller) const;

  size_t colliderCount() const { return colliders_.size(); }
  size_t overlapCount() const;

  // Engine side: colliders and bodies sign in and out as they are switched on and off.
  void Add(Collider* collider);
  void Remove(Collider* collider, bool dying = false);
  void ColliderDestroyed(Collider* collider);
  void Add(Rigidbody* body);
  void Remove(Rigidbody* body, bool dying = false);
  // A controller or a body came or went on object: its colliders are moving ones or not.
  void RefreshMovingColliders(GameObject* object);
  BulletWorld& bullet() { return *bullet_; }
  // Brings one collider's shape and placement in line with its transform (on change only).
  void Sync(Collider* collider);

 private:
  struct CandidatePair;

  void SyncColliders(bool everyCollider);
  void SimulateBodies(float seconds);
  void FindOverlaps(std::vector<CandidatePair>& out);
  void AddOverlapsOf(Collider* mover, std::vector<CandidatePair>& out);
  void AddCrossedTriggers(CharacterController* controller, std::vector<CandidatePair>& out);
  bool Touch(Collider* a, Collider* b) const;
  bool IsMovingObject(const GameObject* object) const;
  void Forget(Collider* collider, bool dying);
  void InsertMover(Collider* collider);

  Runtime& runtime_;
  std::weak_ptr<const bool> runtimeAlive_;
  FrameHookId hook_ = 0;
  std::array<uint32_t, 32> ignored_{};  // bit b of row a: layers a and b ignore each other
  std::unique_ptr<BulletWorld> bullet_;
  std::unique_ptr<TriggerTracker> triggers_;
  std::vector<Collider*> colliders_;      // switched on, any order
  std::unique_ptr<ColliderTrees> trees_;  // the same, by their root object
  std::vector<Collider*> movers_;         // on moving objects, in creation order
  std::vector<Rigidbody*> bodies_;
  std::vector<CandidatePair> candidates_;
};

}  // namespace engine
