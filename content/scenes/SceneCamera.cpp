/*
 * Creates a new tagged camera on every call without looking for an existing one, so each scene
 * should call it once.
 */
#include "content/scenes/SceneCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

engine::Camera* SceneCamera::CreateMain(const engine::Color& sky) {
  engine::GameObject* object = engine::GameObject::Create(kName);
  object->SetTag(engine::Camera::MainCameraTag);
  auto* camera = object->AddComponent<engine::Camera>();
  camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
  camera->backgroundColor = sky;
  return camera;
}
