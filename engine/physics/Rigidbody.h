#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {

struct RigidbodyBody;
class PhysicsWorld;

// How AddForce / AddTorque read their argument.
enum class ForceMode {
  Force,           // a force over the next fixed step (mass matters)
  Impulse,         // an instant kick (mass matters)
  VelocityChange,  // an instant change of velocity (mass ignored)
  Acceleration     // an acceleration over the next fixed step (mass ignored)
};

// Makes its object a simulated body (thrown things): gravity, forces, spin and bounces off
// solid colliders are integrated at each physics step, and the body moves its object's transform
// (world position and rotation). Its shape is the first collider of its object: a trigger (or no
// collider at all) flies through everything and only tells trigger messages. Moving the
// transform yourself teleports the body. Kinematic bodies follow their transform and push others.
//
//   auto* body = vegetable->AddComponent<engine::Rigidbody>();
//   body->AddForce({0, 650, 0});          // 13 units/s up after one 0.02 s step, for a mass of 1
//   body->angularVelocity = {3, 1, 2};   // radians per second, capped at maxAngularVelocity
class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass = 1.0f;
  float drag = 0.0f;          // linear damping per second
  float angularDrag = 0.05f;  // angular damping per second
  float maxAngularVelocity = 7.0f;
  bool useGravity = true;
  bool isKinematic = false;
  glm::vec3 velocity{0.0f};         // world units per second
  glm::vec3 angularVelocity{0.0f};  // radians per second, world axes

  void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend struct RigidbodyBody;

  // Forces and kicks wait for the next physics step; a force over one fixed step is the same
  // change of velocity as its kick times the step.
  glm::vec3 pendingVelocityChange_{0.0f};
  glm::vec3 pendingAngularImpulse_{0.0f};
  glm::vec3 pendingAngularVelocityChange_{0.0f};
  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<RigidbodyBody> body_;
};

}  // namespace engine
