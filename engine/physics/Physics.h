#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace engine {

class Collider;

// Queries and settings of the physics world of the running runtime (one world per runtime;
// see Collider.h for the trigger rules and CharacterController.h for moving characters).
// The world steps once per fixed step, right after the FixedUpdates: colliders catch up with
// their transforms, rigid bodies are integrated, then trigger messages are told.
class Physics {
 public:
  static glm::vec3 gravity();  // (0, -9.81, 0)

  // Every collider (triggers included) that overlaps the ball and whose object's layer is in
  // layerMask, in the order the colliders were created. Colliders are where they were at the
  // last physics step (or when they were switched on); see SyncTransforms.
  static std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius, int layerMask = ~0);
  // Brings every collider to where its transform is now, for queries before the next step.
  static void SyncTransforms();

  // The collision matrix of the running runtime (all layers collide at first). Ignored layer
  // pairs neither stop each other nor tell trigger messages. A layer out of 0 to 31 is refused
  // with an error in the log.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);
};

}  // namespace engine
