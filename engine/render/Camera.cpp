/*
 * Converts between world space and screen pixels for a camera, builds the matrices for drawing,
 * and picks the main camera from a process-wide list that the constructor and destructor maintain.
 * Pixel size, taken from the target texture or the screen, feeds the aspect ratio, which in turn
 * shapes both the projection and the point conversions. The conversions do their own arithmetic
 * instead of inverting the matrices, so the two must be changed together.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// Every camera that exists, of every runtime: few enough to look through at each ask.
std::vector<Camera*>& Cameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}

// The list spans all runtimes, so a camera counts only if its object is in this runtime's kept or
// active scene.
bool InLoadedScene(const Camera& camera, Runtime& runtime) {
  const Scene* scene = camera.gameObject()->scene();
  return scene == &runtime.keptScene() || scene == &runtime.activeScene();
}

}  // namespace

Camera::Camera() {
  SkipFrameCallbacks();
  Cameras().push_back(this);
}

Camera::~Camera() { std::erase(Cameras(), this); }

const std::vector<Camera*>& Camera::Listed() { return Cameras(); }

Camera* Camera::main() {
  Runtime* runtime = Runtime::CurrentOrNull();
  if (!runtime) return nullptr;
  Camera* found = nullptr;
  for (Camera* camera : Cameras()) {
    if (!camera->isActiveAndEnabled() || !camera->gameObject()->CompareTag(MainCameraTag) ||
        !InLoadedScene(*camera, *runtime)) {
      continue;
    }
    // Of several, the first in the hierarchy; of one object's cameras, the first added.
    if (!found || GameObject::ComesBefore(*camera->gameObject(), *found->gameObject())) found = camera;
  }
  return found;
}

glm::vec2 Camera::pixelSize() const {
  if (targetTexture_) return {targetTexture_->width(), targetTexture_->height()};
  return Screen::size();
}

float Camera::aspect() const {
  const glm::vec2 size = pixelSize();
  // A target of zero height gives 1, which avoids a division by zero.
  return size.y > 0.0f ? size.x / size.y : 1.0f;
}

glm::mat4 Camera::worldToCameraMatrix() const {
  // Built from position and rotation only, so scale on the object or its parents doesn't distort
  // the view.
  const glm::mat4 cameraToWorld =
      glm::translate(glm::mat4(1.0f), transform()->position()) * glm::mat4_cast(transform()->rotation());
  return glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix() const {
  // Keeps the near plane above zero and the far plane beyond it, since equal planes would make the
  // projection divide by zero.
  const float nearPlane = std::max(nearClipPlane, 1e-4f);
  const float farPlane = std::max(farClipPlane, nearPlane + 1e-3f);
  // The world is left-handed (+Z into the screen), hence the LH projections.
  if (orthographic) {
    const float halfHeight = orthographicSize;
    const float halfWidth = halfHeight * aspect();
    return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearPlane, farPlane);
  }
  const float fov = glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f));
  return glm::perspectiveLH_NO(fov, aspect(), nearPlane, farPlane);
}

glm::vec3 Camera::ScreenToCameraSpace(const glm::vec3& screenPoint) const {
  const glm::vec2 size = pixelSize();
  const glm::vec2 ndc = glm::vec2(screenPoint) / size * 2.0f - 1.0f;
  if (orthographic) {
    return {ndc.x * orthographicSize * aspect(), ndc.y * orthographicSize, screenPoint.z};
  }
  const float tanHalf = std::tan(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)) * 0.5f);
  // For example, with a 60 degree view on a 200 x 100 target, pixel (150, 50) gives ndc (0.5, 0);
  // at z = 10 that is x = 0.5 * 2 * 0.577 * 10, about 5.77.
  return glm::vec3(ndc.x * aspect() * tanHalf, ndc.y * tanHalf, 1.0f) * screenPoint.z;
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screenPoint) const {
  return transform()->position() + transform()->rotation() * ScreenToCameraSpace(screenPoint);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& worldPoint) const {
  const glm::vec3 local = glm::inverse(transform()->rotation()) * (worldPoint - transform()->position());
  const glm::vec2 size = pixelSize();
  glm::vec2 ndc;
  if (orthographic) {
    ndc = {local.x / (orthographicSize * aspect()), local.y / orthographicSize};
  } else {
    const float tanHalf = std::tan(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)) * 0.5f);
    // Avoids dividing by zero for a point level with the camera. The returned z is still the
    // unmodified distance, negative behind the camera.
    const float z = std::abs(local.z) < 1e-6f ? 1e-6f : local.z;
    ndc = {local.x / (z * aspect() * tanHalf), local.y / (z * tanHalf)};
  }
  return {(ndc.x + 1.0f) * 0.5f * size.x, (ndc.y + 1.0f) * 0.5f * size.y, local.z};
}

bool Camera::ScreenPointToGround(const glm::vec2& screenPoint, float height, glm::vec3& hit) const {
  const glm::vec3 nearPoint = ScreenToWorldPoint({screenPoint, nearClipPlane});
  const glm::vec3 farPoint = ScreenToWorldPoint({screenPoint, nearClipPlane + 1.0f});
  // The two points are one unit of depth apart, so t below counts depth from the near plane.
  // Looking straight down from y = 10 with a near plane of 0.3, the ray starts at 9.7 and meets
  // height 0 at t = 9.7.
  const glm::vec3 direction = farPoint - nearPoint;
  // A ray almost parallel to the plane has no usable crossing; `hit` is left untouched whenever
  // this returns false.
  if (std::abs(direction.y) < 1e-6f) return false;
  const float t = (height - nearPoint.y) / direction.y;
  if (t < 0.0f) return false;
  hit = nearPoint + direction * t;
  return true;
}

}  // namespace engine
