#pragma once

// Private to engine/physics: the one header that carries Bullet types. Nothing outside this
// folder includes it.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/ColliderGrid.h"

namespace engine {

class Collider;
class Rigidbody;

inline btVector3 ToBullet(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBullet(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

// Broad-phase groups. Only rigid bodies make broad-phase pairs (for the solver); triggers,
// overlaps and sweeps are found by queries instead.
inline constexpr int kSolidGroup = 1 << 6;
inline constexpr int kTriggerGroup = 1 << 7;
inline constexpr int kBodyGroup = 1 << 8;

// Which solids stop a sweep and which triggers it reports on the way.
class SweepFilter {
 public:
  virtual ~SweepFilter() = default;
  virtual bool Stops(const Collider& solid) const = 0;
  virtual bool Reports(const Collider& trigger) const = 0;
};

struct SweepResult {
  bool hit = false;
  float fraction = 1.0f;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};  // points back against the motion
  Collider* collider = nullptr;
  struct Crossed {
    Collider* trigger;
    float fraction;
  };
  std::vector<Crossed> crossed;  // triggers met before the stop (or on the whole way)
};

struct Penetration {
  glm::vec3 normal;  // the way out
  float depth;       // positive
};

// The Bullet side of one physics world: the collision world with its AABB-tree broad phase and
// the solver for rigid bodies. Collision objects carry their Collider (or Rigidbody) as user
// pointer, tagged by the user index.
class BulletWorld {
 public:
  enum Owner : int { kNoOwner = 0, kColliderOwner = 1, kBodyOwner = 2 };

  // Rigid bodies meet solids and other bodies, never their own object's colliders, never a layer
  // the matrix ignores, and never "PlayerBlocker" (that layer stops only the user's character).
  class PairFilter : public btOverlapFilterCallback {
   public:
    explicit PairFilter(const std::array<uint32_t, 32>& ignoredLayers) : ignored_(ignoredLayers) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

   private:
    const std::array<uint32_t, 32>& ignored_;
  };

  explicit BulletWorld(const std::array<uint32_t, 32>& ignoredLayers);
  ~BulletWorld();
  BulletWorld(const BulletWorld&) = delete;
  BulletWorld& operator=(const BulletWorld&) = delete;

  void Add(btCollisionObject* object, int group, int mask);
  void AddBody(btRigidBody* body, int group, int mask);
  void Remove(btCollisionObject* object);
  void RemoveBody(btRigidBody* body);
  void UpdateAabb(btCollisionObject* object);
  void Simulate(float seconds) { world_->stepSimulation(seconds, 0); }
  // The broad phase's own upkeep of a step (Simulate does it too): boxes that stopped moving
  // settle into its tree of still boxes, and its trees are rebalanced bit by bit, so that sweeps
  // and box queries stay quick on a course of thousands of colliders. Without rigid bodies no
  // pair can pass the pair filter, so the search for pairs (a walk of the moving boxes' tree
  // against the whole course, growing faster than the course) is left out of this upkeep.
  void TidyBroadphase();

  static Collider* ColliderOf(const btCollisionObject* object);
  static Rigidbody* BodyOf(const btCollisionObject* object);

  // Visits every collider's collision object whose broad-phase box meets [min, max], in the
  // colliders' creation order.
  template <class Visit>
  void QueryAabb(const glm::vec3& min, const glm::vec3& max, Visit&& visit) const;
  // The shapes overlap (touch or cross).
  bool Overlap(const btCollisionObject& a, const btCollisionObject& b) const;
  // Moves `shape` from `from` to `to` (no rotation).
  SweepResult Sweep(const btConvexShape& shape, const glm::vec3& from, const glm::vec3& to,
                    const SweepFilter& filter) const;
  // Where `object` (placed already) sits inside solids that the filter says stop it.
  std::vector<Penetration> Penetrations(btCollisionObject& object, const SweepFilter& filter) const;

 private:
  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  PairFilter pairFilter_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  // The colliders by where they are, for the queries; the tree of the broad phase serves the
  // rigid bodies' simulation.
  ColliderGrid grid_;

  // The colliders' objects whose broad-phase boxes meet [min, max], in creation order.
  std::vector<btCollisionObject*> Nearby(const btVector3& min, const btVector3& max) const;
};

template <class Visit>
void BulletWorld::QueryAabb(const glm::vec3& min, const glm::vec3& max, Visit&& visit) const {
  for (btCollisionObject* object : Nearby(ToBullet(min), ToBullet(max))) visit(object);
}

}  // namespace engine
