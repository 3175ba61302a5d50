#include "engine/physics/BulletWorld.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

const GameObject* ObjectOf(const btCollisionObject* object) {
  if (const Collider* collider = BulletWorld::ColliderOf(object)) return collider->gameObject();
  if (const Rigidbody* body = BulletWorld::BodyOf(object)) return body->gameObject();
  return nullptr;
}

bool LayerIgnored(const std::array<uint32_t, 32>& ignored, int a, int b) {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
  return (ignored[static_cast<size_t>(a)] >> b) & 1u;
}

// Reports the nearest solid the filter says stops the sweep, and the triggers it meets first.
class SweepCallback : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  SweepCallback(const btVector3& from, const btVector3& to, const SweepFilter& filter, SweepResult& result)
      : ClosestConvexResultCallback(from, to), filter_(filter), result_(result) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const Collider* collider = BulletWorld::ColliderOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
    if (!collider) return false;
    return collider->isTrigger ? filter_.Reports(*collider) : filter_.Stops(*collider);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& hit, bool normalInWorldSpace) override {
    Collider* collider = BulletWorld::ColliderOf(hit.m_hitCollisionObject);
    if (collider->isTrigger) {
      // A trigger does not shorten the sweep: solids beyond it still count.
      result_.crossed.push_back({collider, hit.m_hitFraction});
      return m_closestHitFraction;
    }
    result_.collider = collider;
    return ClosestConvexResultCallback::addSingleResult(hit, normalInWorldSpace);
  }

 private:
  const SweepFilter& filter_;
  SweepResult& result_;
};

class OverlapCallback : public btCollisionWorld::ContactResultCallback {
 public:
  bool touching = false;
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    if (point.getDistance() <= 0) touching = true;
    return 0;
  }
};

class PenetrationCallback : public btCollisionWorld::ContactResultCallback {
 public:
  PenetrationCallback(const btCollisionObject& self, const SweepFilter& filter) : self_(self), filter_(filter) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const Collider* collider = BulletWorld::ColliderOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
    return collider && !collider->isTrigger && filter_.Stops(*collider);
  }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    const float depth = -point.getDistance();
    if (depth <= 0) return 0;
    // The normal points from B to A; the way out is along it when this object is A.
    const glm::vec3 normal = ToGlm(point.m_normalWorldOnB);
    found.push_back({a->getCollisionObject() == &self_ ? normal : -normal, depth});
    return 0;
  }

  std::vector<Penetration> found;

 private:
  const btCollisionObject& self_;
  const SweepFilter& filter_;
};

}  // namespace

bool BulletWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
      !(b->m_collisionFilterGroup & a->m_collisionFilterMask)) {
    return false;
  }
  const auto* objectA = static_cast<const btCollisionObject*>(a->m_clientObject);
  const auto* objectB = static_cast<const btCollisionObject*>(b->m_clientObject);
  const GameObject* ownerA = ObjectOf(objectA);
  const GameObject* ownerB = ObjectOf(objectB);
  if (!ownerA || !ownerB || ownerA == ownerB) return false;
  if (LayerIgnored(ignored_, ownerA->layer(), ownerB->layer())) return false;
  const int blocker = LayerMask::NameToLayer("PlayerBlocker");
  return blocker < 0 || (ownerA->layer() != blocker && ownerB->layer() != blocker);
}

namespace {

// Bullet's own pools hold 4,096 contacts and 4,096 pair algorithms and are written through when
// the world is made: megabytes of fresh pages at the start of every race. A course keeps far
// fewer pairs alive; past the pools Bullet allocates one by one.
btDefaultCollisionConstructionInfo PoolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

}  // namespace

BulletWorld::BulletWorld(const std::array<uint32_t, 32>& ignoredLayers)
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>(PoolSizes())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      pairFilter_(ignoredLayers),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
  // Colliders that do not move keep their boxes; the world updates the ones that change.
  world_->setForceUpdateAllAabbs(false);
  // The broad phase's pairs matter only to the rigid bodies' simulation step, which works them
  // out itself: a moved box must not look for its new neighbours at once (on a busy course that
  // search, at every placement of every runner, was most of a step).
  broadphase_->m_deferedcollide = true;
  // Each step rebalances its tree of still boxes by one leaf, not by a share of the whole course:
  // on a busy course something settles into that tree nearly every step, and rebalancing a
  // share of it then grew with the course. Queries go by the grid, not by this tree.
  broadphase_->m_fupdates = 0;
  world_->getPairCache()->setOverlapFilterCallback(&pairFilter_);
  world_->setGravity(btVector3(0, 0, 0));  // each body gets its own (or none)
}

BulletWorld::~BulletWorld() {
  // The world walks its objects when it goes: they must all have left it by now.
  for (int i = world_->getNumCollisionObjects() - 1; i >= 0; --i) {
    world_->removeCollisionObject(world_->getCollisionObjectArray()[i]);
  }
}

void BulletWorld::Add(btCollisionObject* object, int group, int mask) {
  world_->addCollisionObject(object, group, mask);
  world_->updateSingleAabb(object);
  grid_.Insert(object);
}

void BulletWorld::UpdateAabb(btCollisionObject* object) {
  world_->updateSingleAabb(object);
  grid_.Update(object);
}

void BulletWorld::AddBody(btRigidBody* body, int group, int mask) { world_->addRigidBody(body, group, mask); }
void BulletWorld::Remove(btCollisionObject* object) {
  grid_.Remove(object);
  world_->removeCollisionObject(object);
}
void BulletWorld::RemoveBody(btRigidBody* body) { world_->removeRigidBody(body); }

void BulletWorld::TidyBroadphase() {
  broadphase_->m_deferedcollide = false;
  broadphase_->calculateOverlappingPairs(dispatcher_.get());
  broadphase_->m_deferedcollide = true;
}

Collider* BulletWorld::ColliderOf(const btCollisionObject* object) {
  if (!object || object->getUserIndex() != kColliderOwner) return nullptr;
  return static_cast<Collider*>(object->getUserPointer());
}

Rigidbody* BulletWorld::BodyOf(const btCollisionObject* object) {
  if (!object || object->getUserIndex() != kBodyOwner) return nullptr;
  return static_cast<Rigidbody*>(object->getUserPointer());
}

std::vector<btCollisionObject*> BulletWorld::Nearby(const btVector3& min, const btVector3& max) const {
  std::vector<const btCollisionObject*> found;
  found.reserve(16);  // a runner's query meets a handful: one allocation, not a run of them
  grid_.Query(min, max, found);
  std::vector<btCollisionObject*> nearby;
  nearby.reserve(found.size());
  for (const btCollisionObject* object : found) {
    if (ColliderOf(object)) nearby.push_back(const_cast<btCollisionObject*>(object));
  }
  std::sort(nearby.begin(), nearby.end(), [](const btCollisionObject* a, const btCollisionObject* b) {
    return ColliderOf(a)->creationIndex() < ColliderOf(b)->creationIndex();
  });
  return nearby;
}

bool BulletWorld::Overlap(const btCollisionObject& a, const btCollisionObject& b) const {
  OverlapCallback callback;
  world_->contactPairTest(const_cast<btCollisionObject*>(&a), const_cast<btCollisionObject*>(&b), callback);
  return callback.touching;
}

SweepResult BulletWorld::Sweep(const btConvexShape& shape, const glm::vec3& from, const glm::vec3& to,
                               const SweepFilter& filter) const {
  SweepResult result;
  const btVector3 start = ToBullet(from);
  const btVector3 end = ToBullet(to);
  if ((end - start).length2() < 1e-12f) return result;
  SweepCallback callback(start, end, filter, result);
  const btTransform fromPose(btQuaternion::getIdentity(), start);
  const btTransform toPose(btQuaternion::getIdentity(), end);
  btVector3 min, max, endMin, endMax;
  shape.getAabb(fromPose, min, max);
  shape.getAabb(toPose, endMin, endMax);
  min.setMin(endMin);
  max.setMax(endMax);
  for (btCollisionObject* object : Nearby(min, max)) {
    if (callback.m_closestHitFraction == 0.0f) break;  // nothing can come nearer
    if (!callback.needsCollision(object->getBroadphaseHandle())) continue;
    btCollisionWorld::objectQuerySingle(&shape, fromPose, toPose, object, object->getCollisionShape(),
                                        object->getWorldTransform(), callback, 0.0f);
  }
  if (callback.hasHit()) {
    result.hit = true;
    result.fraction = callback.m_closestHitFraction;
    result.point = ToGlm(callback.m_hitPointWorld);
    glm::vec3 normal = ToGlm(callback.m_hitNormalWorld);
    if (glm::dot(normal, to - from) > 0) normal = -normal;
    const float length = glm::length(normal);
    result.normal = length > 1e-6f ? normal / length : glm::normalize(from - to);
    result.collider = ColliderOf(callback.m_hitCollisionObject);
  } else {
    result.collider = nullptr;
  }
  std::erase_if(result.crossed, [&](const SweepResult::Crossed& c) { return c.fraction > result.fraction; });
  return result;
}

std::vector<Penetration> BulletWorld::Penetrations(btCollisionObject& object, const SweepFilter& filter) const {
  PenetrationCallback callback(object, filter);
  btVector3 min, max;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
  for (btCollisionObject* other : Nearby(min, max)) {
    if (other == &object || !callback.needsCollision(other->getBroadphaseHandle())) continue;
    world_->contactPairTest(&object, other, callback);
  }
  return std::move(callback.found);
}

}  // namespace engine
