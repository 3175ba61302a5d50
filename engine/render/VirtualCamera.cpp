/*
 * Keeps a process-wide list of enabled cameras and picks the one that should drive the view.
 * OnEnable lists a camera under a fresh order number; OnDisable and the destructor take it out.
 * HighestPriority scans the list at each call, so a changed priority needs no re-sorting.
 */
#include "engine/render/VirtualCamera.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

std::vector<VirtualCamera*>& Listed() {
  static std::vector<VirtualCamera*> cameras;
  return cameras;
}

std::uint64_t NextEnabledOrder() {
  static std::uint64_t order = 0;
  return ++order;
}

}  // namespace

VirtualCamera::VirtualCamera(int priority) : priority_(priority) { SkipFrameCallbacks(); }

// The list holds plain pointers, so a camera must leave it before it is destroyed.
VirtualCamera::~VirtualCamera() { Unlist(); }

void VirtualCamera::OnEnable() {
  enabledOrder_ = NextEnabledOrder();
  // Keeps a camera from being listed twice.
  Unlist();
  Listed().push_back(this);
}

void VirtualCamera::OnDisable() { Unlist(); }

void VirtualCamera::Unlist() { std::erase(Listed(), this); }

const std::vector<VirtualCamera*>& VirtualCamera::LiveCameras() { return Listed(); }

VirtualCamera* VirtualCamera::HighestPriority() {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* camera : Listed()) {
    if (!camera->IsLive()) continue;
    if (best == nullptr || camera->priority_ > best->priority_ ||
        (camera->priority_ == best->priority_ && camera->enabledOrder_ > best->enabledOrder_)) {
      best = camera;
    }
  }
  return best;
}

void VirtualCamera::UpdatePlacement() {
  // Following comes first, so the look-at direction starts from the new position.
  if (Transform* target = follow_.get()) transform()->SetPosition(target->position() + followOffset);
  if (Transform* target = lookAt_.get()) {
    const glm::vec3 towards = target->position() - transform()->position();
    // Within about 1e-5 units of the target there is no usable direction, so the rotation is kept.
    if (glm::dot(towards, towards) > 1e-10f) transform()->LookAt(target->position());
  }
}

glm::vec3 VirtualCamera::cameraPosition() const { return transform()->position(); }
glm::quat VirtualCamera::cameraRotation() const { return transform()->rotation(); }

}  // namespace engine
