/*
 * Drives the real camera from the virtual camera of highest priority, either by copying its
 * placement or by blending towards it. A change of the chosen camera records the current placement
 * as the start of a blend, and later calls advance the elapsed time until it reaches the duration.
 */
#include "engine/render/CameraBrain.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"

namespace engine {
namespace {

float EaseInOut(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // Smoothstep: the slope is zero at both ends, so a quarter of the time gives only about 0.16 of
  // the way.
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace

void CameraBrain::LateUpdate() { UpdateCamera(Time::unscaledDeltaTime()); }

void CameraBrain::UpdateCamera(float deltaSeconds) {
  for (VirtualCamera* camera : VirtualCamera::LiveCameras()) camera->UpdatePlacement();
  VirtualCamera* chosen = VirtualCamera::HighestPriority();
  if (chosen == nullptr) return;
  Camera* camera = GetComponent<Camera>();
  if (chosen != active_.get()) {
    // The first camera is taken at once; later changes blend from where the camera is.
    const bool first = !hasTakenCamera_;
    hasTakenCamera_ = true;
    // Starting from the actual placement means a takeover in the middle of another blend continues
    // without a jump.
    fromPosition_ = transform()->position();
    fromRotation_ = transform()->rotation();
    fromFieldOfView_ = camera != nullptr ? camera->fieldOfView : chosen->fieldOfView;
    const VirtualCamera* previous = active_.get();
    const bool cut = first || chosen->cutsToAndFrom || (previous != nullptr && previous->cutsToAndFrom);
    blendDuration_ = cut ? 0.0f : std::max(blendSeconds, 0.0f);
    blendElapsed_ = cut ? 1.0f : 0.0f;
    active_ = chosen;
  } else {
    blendElapsed_ += std::max(deltaSeconds, 0.0f);
  }
  if (!isBlending()) {
    Apply(chosen->cameraPosition(), chosen->cameraRotation(), chosen->fieldOfView);
    return;
  }
  // The target is read anew on each call, so a blend towards a moving virtual camera still ends
  // exactly on it.
  const float t = EaseInOut(blendDuration_ > 0.0f ? blendElapsed_ / blendDuration_ : 1.0f);
  Apply(glm::mix(fromPosition_, chosen->cameraPosition(), t), glm::slerp(fromRotation_, chosen->cameraRotation(), t),
        glm::mix(fromFieldOfView_, chosen->fieldOfView, t));
}

void CameraBrain::Apply(const glm::vec3& position, const glm::quat& rotation, float fieldOfView) {
  transform()->SetPosition(position);
  transform()->SetRotation(rotation);
  if (Camera* camera = GetComponent<Camera>()) camera->fieldOfView = fieldOfView;
}

}  // namespace engine
