/*
 * Signs the body in and out of the physics world and gathers forces until the next step. Kicks
 * from several calls add up in the pending fields, which RigidbodyBody::Prepare uses and clears.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidbodyBody.h"

namespace engine {

Rigidbody::Rigidbody() { SkipFrameCallbacks(); }

Rigidbody::~Rigidbody() {
  // Dying skips the refresh that would walk the object's components while it is torn down.
  if (world_) world_->Remove(this, /*dying=*/true);
}

void Rigidbody::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::ForCurrentRuntime()) world->Add(this);
}

void Rigidbody::OnDisable() {
  if (world_) world_->Remove(this);
}

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
  const float step = Time::fixedDeltaTime();
  // The floor keeps a zero or negative mass from dividing by zero or turning the push around.
  const float weight = std::max(mass, 1e-4f);
  switch (mode) {
    case ForceMode::Force: pendingVelocityChange_ += force * step / weight; break;
    case ForceMode::Impulse: pendingVelocityChange_ += force / weight; break;
    case ForceMode::VelocityChange: pendingVelocityChange_ += force; break;
    case ForceMode::Acceleration: pendingVelocityChange_ += force * step; break;
  }
}

void Rigidbody::AddTorque(glm::vec3 torque, ForceMode mode) {
  const float step = Time::fixedDeltaTime();
  switch (mode) {
    // Stays an impulse, since turning it into spin takes the inertia of the Bullet body.
    case ForceMode::Force: pendingAngularImpulse_ += torque * step; break;
    case ForceMode::Impulse: pendingAngularImpulse_ += torque; break;
    case ForceMode::VelocityChange: pendingAngularVelocityChange_ += torque; break;
    case ForceMode::Acceleration: pendingAngularVelocityChange_ += torque * step; break;
  }
}

}  // namespace engine
