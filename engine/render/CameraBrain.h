#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class VirtualCamera;

// Sits on the main camera and puts it where the live virtual camera of highest priority is,
// every LateUpdate. When another virtual camera takes over, the camera moves from where it was
// to the new one over `blendSeconds` (ease in and out; 0 cuts at once; a camera that
// `cutsToAndFrom` is cut to and from). Blends count real
// time, so a change made while the game is paused still completes.
//
//   mainCamera->AddComponent<engine::CameraBrain>();
class CameraBrain : public Behaviour {
 public:
  float blendSeconds = 0.8f;

  VirtualCamera* activeVirtualCamera() const { return active_.get(); }
  bool isBlending() const { return blendElapsed_ < blendDuration_; }
  // Places the camera for this moment; `deltaSeconds` advances a blend. The front-end calls it
  // with 0 just before drawing, so moves made after LateUpdate (tweens) show the same frame.
  void UpdateCamera(float deltaSeconds);

 protected:
  void LateUpdate() override;

 private:
  void Apply(const glm::vec3& position, const glm::quat& rotation, float fieldOfView);

  Ref<VirtualCamera> active_;
  glm::vec3 fromPosition_{0.0f};
  glm::quat fromRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  float fromFieldOfView_ = 60.0f;
  float blendElapsed_ = 0.0f;
  float blendDuration_ = 0.0f;
  bool hasTakenCamera_ = false;
};

}  // namespace engine
