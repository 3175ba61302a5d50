#pragma once

#include <cstdint>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;

// A camera position the camera rig can take. Among the live ones (enabled, on an active
// object) the one of highest priority drives the main camera through its CameraBrain; of equal
// priorities the one enabled last wins. While following a target it stands at the target's
// position plus `followOffset` (a world-space offset); it keeps its own rotation unless it has
// a look-at target.
//
//   auto* follow = rig->AddComponent<engine::VirtualCamera>(10);
//   follow->SetFollow(player->transform());
//   follow->followOffset = {0, 6, -8};
//   follow->transform()->SetEulerAngles({30, 0, 0});
//   goalCamera->SetPriority(11);   // takes over from the follow camera
class VirtualCamera : public Behaviour {
 public:
  explicit VirtualCamera(int priority = 10);
  ~VirtualCamera() override;

  int priority() const { return priority_; }
  void SetPriority(int priority) { priority_ = priority; }

  Transform* follow() const { return follow_.get(); }
  void SetFollow(Transform* target) { follow_ = target; }
  Transform* lookAt() const { return lookAt_.get(); }
  void SetLookAt(Transform* target) { lookAt_ = target; }

  glm::vec3 followOffset{0.0f};
  float fieldOfView = 60.0f;
  // A change to this camera or from it is a cut, never a blend: for a camera on the far side of
  // something solid, which a blend would fly through.
  bool cutsToAndFrom = false;

  bool IsLive() const { return isActiveAndEnabled(); }
  // Moves this camera's object to where following puts it (targets that are gone are ignored).
  void UpdatePlacement();
  glm::vec3 cameraPosition() const;
  glm::quat cameraRotation() const;

  // The live camera that drives the main camera now, or null when none is live.
  static VirtualCamera* HighestPriority();
  static const std::vector<VirtualCamera*>& LiveCameras();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Unlist();

  int priority_;
  Ref<Transform> follow_;
  Ref<Transform> lookAt_;
  std::uint64_t enabledOrder_ = 0;
};

}  // namespace engine
