#pragma once

// Private to engine/physics (Bullet types).

#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/BulletWorld.h"
#include "engine/physics/WorldShape.h"

namespace engine {

class Collider;
class Rigidbody;

// The Bullet side of one Rigidbody: a rigid body shaped like its object's first collider.
struct RigidbodyBody {
  explicit RigidbodyBody(Rigidbody& owner);
  ~RigidbodyBody();
  RigidbodyBody(const RigidbodyBody&) = delete;
  RigidbodyBody& operator=(const RigidbodyBody&) = delete;

  // Before a step: shape, pose (when the transform was moved), velocities, kicks, gravity.
  void Prepare(BulletWorld& world);
  // After a step: the transform and the velocities follow the body.
  void Apply();
  void LeaveWorld(BulletWorld& world);

  Rigidbody& owner;
  std::unique_ptr<btConvexShape> child;
  std::unique_ptr<btCompoundShape> shape;
  std::unique_ptr<btRigidBody> body;
  bool inWorld = false;

 private:
  struct Build {
    WorldShape shape;
    glm::vec3 offset{0.0f};
    bool solid = false;
    float mass = 1.0f;
    bool kinematic = false;
    bool operator==(const Build&) const = default;
  };

  Build Wanted() const;
  void Rebuild(BulletWorld& world, const Build& build);
  void PlaceFromTransform();

  Build built_;
  glm::vec3 writtenPosition_{0.0f};
  glm::quat writtenRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine
