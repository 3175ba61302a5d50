/*
 * Static front for the running runtime's PhysicsWorld. Queries and SyncTransforms only peek at the
 * world, so without one they give an empty list, false or no effect. IgnoreLayerCollision makes a
 * missing world, so a setting chosen early has somewhere to live.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

glm::vec3 Physics::gravity() { return {0.0f, -9.81f, 0.0f}; }

std::vector<Collider*> Physics::OverlapSphere(glm::vec3 center, float radius, int layerMask) {
  PhysicsWorld* world = PhysicsWorld::PeekCurrentRuntime();
  if (!world) return {};
  return world->OverlapSphere(center, radius, layerMask);
}

void Physics::SyncTransforms() {
  if (PhysicsWorld* world = PhysicsWorld::PeekCurrentRuntime()) world->SyncTransforms();
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (PhysicsWorld* world = PhysicsWorld::ForCurrentRuntime()) world->IgnoreLayerCollision(a, b, ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
  PhysicsWorld* world = PhysicsWorld::PeekCurrentRuntime();
  return world && !world->LayersCollide(a, b);
}

}  // namespace engine
