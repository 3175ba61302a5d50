/*
 * Carries one Rigidbody through a Bullet step. Prepare rebuilds the Bullet body if its shape or
 * settings changed, then loads pose, velocities and kicks from the component; after the
 * simulation, Apply writes the result back. The pose last written is remembered, so a transform
 * that differs from it must have been moved by someone else and teleports the body.
 */
#include "engine/physics/RigidbodyBody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderBody.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

constexpr float kMinMass = 1e-4f;

// Scales the spin down to the limit and keeps its axis: (0, 14, 0) with a limit of 7 becomes (0,
// 7, 0). A negative limit means no cap, and zero stops the spin.
glm::vec3 Capped(const glm::vec3& spin, float limit) {
  const float length = glm::length(spin);
  if (limit < 0 || length <= limit || length <= 0) return spin;
  return spin * (limit / length);
}

// Bullet keeps (1 - d)^t of a velocity after t seconds; a drag of k per second keeps e^(-k t).
float DampingPerSecond(float drag) { return drag > 0 ? 1.0f - std::exp(-drag) : 0.0f; }

}  // namespace

RigidbodyBody::RigidbodyBody(Rigidbody& rigidbody) : owner(rigidbody) {}

RigidbodyBody::~RigidbodyBody() = default;

RigidbodyBody::Build RigidbodyBody::Wanted() const {
  Build build;
  // Bullet takes a mass of zero for an immovable body, so a moving one never goes that low.
  build.mass = std::max(owner.mass, kMinMass);
  build.kinematic = owner.isKinematic;
  const Collider* source = owner.gameObject()->GetComponent<Collider>();
  if (source && source->isActiveAndEnabled()) {
    build.shape = WorldShape::Of(*source);
    const Transform* transform = owner.transform();
    // The collider's centre in the body's own axes. An unturned object at (5, 1, 0) with its
    // collider centred at (5, 2, 0) gives (0, 1, 0).
    build.offset = glm::inverse(transform->rotation()) * (build.shape.center - transform->position());
    // Centre and rotation are blanked because the offset and the body's pose carry them. Left in,
    // every movement would make the build differ and force a rebuild.
    build.shape.center = glm::vec3(0.0f);
    build.shape.rotation = glm::quat(1, 0, 0, 0);
    build.solid = !source->isTrigger;
  } else {
    // Without a usable collider a ball stands in to give the body an inertia; solid stays false,
    // so it hits nothing.
    build.shape.kind = ColliderShape::Kind::Sphere;
    build.shape.radius = 0.5f;
  }
  return build;
}

void RigidbodyBody::Rebuild(BulletWorld& world, const Build& build) {
  const bool hadBody = body != nullptr;
  btVector3 linear(0, 0, 0);
  btVector3 angular(0, 0, 0);
  if (hadBody) {
    linear = body->getLinearVelocity();
    angular = body->getAngularVelocity();
  }
  // Bullet's world holds raw pointers, so the old body must leave before it and its shapes are
  // replaced.
  LeaveWorld(world);
  child = ColliderBody::MakeShape(build.shape);
  shape = std::make_unique<btCompoundShape>();
  shape->addChildShape(btTransform(btQuaternion::getIdentity(), ToBullet(build.offset)), child.get());
  const float mass = build.kinematic ? 0.0f : build.mass;
  btVector3 inertia(0, 0, 0);
  if (mass > 0) shape->calculateLocalInertia(mass, inertia);
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
  body = std::make_unique<btRigidBody>(info);
  body->setUserPointer(&owner);
  body->setUserIndex(BulletWorld::kBodyOwner);
  // Keeps Bullet from putting the world's gravity on the body when it is added; Prepare sets
  // gravity for each body.
  body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  // The body must not fall asleep, or velocities loaded by Prepare could go unused.
  body->forceActivationState(DISABLE_DEACTIVATION);
  if (build.kinematic) body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (!build.solid) body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  PlaceFromTransform();
  body->setLinearVelocity(linear);
  body->setAngularVelocity(angular);
  // A mask of zero lets a body that is not solid pass through everything.
  world.AddBody(body.get(), kBodyGroup, build.solid ? (kSolidGroup | kBodyGroup) : 0);
  inWorld = true;
  built_ = build;
}

void RigidbodyBody::PlaceFromTransform() {
  const Transform* transform = owner.transform();
  writtenPosition_ = transform->position();
  writtenRotation_ = transform->rotation();
  body->setWorldTransform(btTransform(ToBullet(writtenRotation_), ToBullet(writtenPosition_)));
  body->setInterpolationWorldTransform(body->getWorldTransform());
}

void RigidbodyBody::Prepare(BulletWorld& world) {
  const Build build = Wanted();
  if (!body || !(build == built_)) Rebuild(world, build);
  const Transform* transform = owner.transform();
  // The comparison is exact, which works because the written values were read back from the
  // transform itself.
  if (build.kinematic || transform->position() != writtenPosition_ || transform->rotation() != writtenRotation_) {
    PlaceFromTransform();
  }
  if (build.kinematic) {
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
  } else {
    body->setLinearVelocity(ToBullet(owner.velocity + owner.pendingVelocityChange_));
    const glm::vec3 spin =
        Capped(owner.angularVelocity + owner.pendingAngularVelocityChange_, owner.maxAngularVelocity);
    body->setAngularVelocity(ToBullet(spin));
    body->applyTorqueImpulse(ToBullet(owner.pendingAngularImpulse_));
    // Capped a second time, as the torque impulse may have pushed the spin over the limit again.
    body->setAngularVelocity(ToBullet(Capped(ToGlm(body->getAngularVelocity()), owner.maxAngularVelocity)));
  }
  // Cleared for kinematic bodies too, so that kicks do not pile up and go off when the body is
  // made dynamic.
  owner.pendingVelocityChange_ = glm::vec3(0.0f);
  owner.pendingAngularVelocityChange_ = glm::vec3(0.0f);
  owner.pendingAngularImpulse_ = glm::vec3(0.0f);
  body->setGravity(owner.useGravity && !build.kinematic ? ToBullet(Physics::gravity()) : btVector3(0, 0, 0));
  body->setDamping(DampingPerSecond(owner.drag), DampingPerSecond(owner.angularDrag));
}

void RigidbodyBody::Apply() {
  if (!body || built_.kinematic) return;
  Transform* transform = owner.transform();
  const btTransform& pose = body->getWorldTransform();
  transform->SetPosition(ToGlm(pose.getOrigin()));
  transform->SetRotation(ToGlm(pose.getRotation()));
  // Read back rather than copied from the pose: the transform may round what it was given, and the
  // next Prepare would take the difference for a teleport.
  writtenPosition_ = transform->position();
  writtenRotation_ = transform->rotation();
  owner.velocity = ToGlm(body->getLinearVelocity());
  owner.angularVelocity = Capped(ToGlm(body->getAngularVelocity()), owner.maxAngularVelocity);
}

void RigidbodyBody::LeaveWorld(BulletWorld& world) {
  if (inWorld && body) world.RemoveBody(body.get());
  inWorld = false;
}

}  // namespace engine
