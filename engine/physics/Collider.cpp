#include "engine/physics/Collider.h"

#include "engine/physics/ColliderBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/WorldShape.h"

namespace engine {
namespace {

uint64_t nextCreationIndex = 1;  // main thread only, like every component

}  // namespace

Collider::Collider() : creationIndex_(nextCreationIndex++) { SkipFrameCallbacks(); }

Collider::~Collider() {
  // Freed without being destroyed (a runtime that ends, a template whose builder threw).
  if (world_) world_->Remove(this, /*dying=*/true);
}

Bounds Collider::bounds() const { return WorldShape::Of(*this).bounds(); }

void Collider::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::ForCurrentRuntime()) world->Add(this);
}

void Collider::OnDisable() {
  if (world_) world_->Remove(this);
}

void Collider::OnDestroy() {
  if (world_) world_->Remove(this);
  if (PhysicsWorld* world = PhysicsWorld::PeekCurrentRuntime()) world->ColliderDestroyed(this);
}

}  // namespace engine
