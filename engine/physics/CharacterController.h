#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFlags.h"
#include "engine/physics/ControllerHit.h"

namespace engine {

class SweepFilter;
struct SweepResult;

// A character's capsule, moved by the game rather than simulated. It always stands upright (its
// object's rotation does not tilt it); `center` is in local terms, the radius scales with the
// larger of the object's X and Z scale and the height (caps included) with its Y scale.
//
// Move(displacement) sweeps the capsule along the displacement against the solid colliders whose
// layers collide with its object's layer, stops a skin width short of what it meets and slides
// the rest of the way along it (up to a few surfaces per call), then moves the object's transform.
// Nothing is passed through, however long the displacement. What stops it:
//   - solid colliders (not triggers) on other objects (never its own object or its children),
//     other character controllers included;
//   - except colliders on the layer "PlayerBlocker", which stop only a controller whose object is
//     on the layer "Player" (the user's character); every other controller walks through them;
//   - and layers the collision matrix ignores (Physics::IgnoreLayerCollision).
// Surfaces facing up within slopeLimit of level are ground (flag Below, isGrounded); surfaces
// facing down that steeply are Above; the rest are Sides. Ground takes no downward slide: a
// character stands on a slope instead of creeping down it. A ledge up to stepOffset high is
// stepped onto while the controller is grounded (in one go: the capsule goes up, on until it
// stands over the edge, and down onto it).
// A capsule that starts inside a solid (something was moved onto it) is first pushed out.
//
// At the end of Move, OnControllerColliderHit goes to every component of the controller's object
// once for each collider it ran into, in the order they were met. Move on a controller that is
// off (disabled, or its object inactive) does nothing and says so once in the log.
class CharacterController : public Collider {
 public:
  CharacterController();

  glm::vec3 center{0.0f, 1.0f, 0.0f};
  float radius = 0.5f;
  float height = 2.0f;
  float skinWidth = 0.02f;
  float stepOffset = 0.3f;
  float slopeLimit = 45.0f;  // degrees

  CollisionFlags Move(glm::vec3 displacement);
  // Touched ground during the last Move.
  bool isGrounded() const { return grounded_; }
  CollisionFlags collisionFlags() const { return flags_; }
  // The distance the last Move went, divided by the frame's deltaTime (the fixed step inside
  // FixedUpdate).
  glm::vec3 velocity() const { return velocity_; }

  ColliderShape shape() const override;

 private:
  friend class PhysicsWorld;
  struct Motion;

  CollisionFlags Classify(const glm::vec3& normal) const;
  glm::vec3 PushedOut(glm::vec3 position, const SweepFilter& filter);
  void Slide(Motion& motion, const glm::vec3& displacement, const SweepFilter& filter);
  glm::vec3 FacingCapsule(const SweepResult& sweep, const glm::vec3& capsuleCenter) const;
  bool CanStepOnto(const Motion& motion, const glm::vec3& point) const;
  bool StepUp(Motion& motion, const glm::vec3& rest, const glm::vec3& edge, const SweepFilter& filter);
  void TellHits(std::vector<ControllerHit>& hits, const glm::vec3& displacement);

  // Triggers the capsule crossed during Moves since the last physics step.
  std::vector<Ref<Collider>> crossedTriggers_;
  glm::vec3 velocity_{0.0f};
  CollisionFlags flags_ = CollisionFlags::None;
  bool grounded_ = false;
  bool warnedOff_ = false;
};

}  // namespace engine
