#pragma once

#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/render/Color.h"
#include "engine/render/RenderTexture.h"

namespace engine {

// A view of the scene, from its object's position along its forward (+Z) axis. It draws to the
// screen, or into its target texture when it has one. Cameras draw in ascending `depth`.
// The main camera is the enabled camera on an active object tagged "MainCamera" (the first in
// hierarchy order when there are several). Cameras keep themselves on a list from construction
// to destruction, so asking for the main camera every frame costs a look at the cameras, not a
// walk of the scene.
//
// Screen points are in pixels of what the camera draws to, from the bottom left; their z is the
// distance in front of the camera in world units.
//
//   auto* camera = rig->AddComponent<engine::Camera>();
//   rig->SetTag(engine::Camera::MainCameraTag);
//   glm::vec3 ground = camera->ScreenToWorldPoint({touch.x, touch.y, 10.0f});
class Camera : public Behaviour {
 public:
  static constexpr const char* MainCameraTag = "MainCamera";
  enum class ClearFlags { SolidColor, DepthOnly, Nothing };

  Camera();
  ~Camera() override;

  static Camera* main();
  // Every camera that exists (of every runtime, active or not).
  static const std::vector<Camera*>& Listed();

  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view's height in world units
  ClearFlags clearFlags = ClearFlags::SolidColor;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  float depth = 0.0f;
  int cullingMask = ~0;  // bit n set: objects on layer n are drawn

  const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
  void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture_ = std::move(texture); }

  bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer & 1) != 0; }
  // The size of what the camera draws to: its texture, else the screen.
  glm::vec2 pixelSize() const;
  float aspect() const;

  glm::mat4 worldToCameraMatrix() const;
  glm::mat4 projectionMatrix() const;
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screenPoint) const;
  glm::vec3 WorldToScreenPoint(const glm::vec3& worldPoint) const;
  // The point where the ray through the screen point meets the plane y = height, if it does.
  bool ScreenPointToGround(const glm::vec2& screenPoint, float height, glm::vec3& hit) const;

 private:
  // A point of the view in camera space (x right, y up, z forward) at distance z.
  glm::vec3 ScreenToCameraSpace(const glm::vec3& screenPoint) const;
  std::shared_ptr<RenderTexture> targetTexture_;
};

}  // namespace engine
