/*
 * Sets the light and fog values in the shared render settings, then creates the sun as an object
 * of its own.
 */
#include "content/scenes/InGameLight.h"

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

namespace {

const engine::Color kSunColor{1.0f, 0.96f, 0.88f, 1.0f};

}  // namespace

void InGameLight::Build() {
  // This is a reference to the live settings, so a field not assigned below keeps whatever value
  // it already had.
  engine::RenderSettings::Values& look = engine::RenderSettings::Current();
  look.ambientSky = {0.58f, 0.64f, 0.74f, 1.0f};
  look.ambientGround = {0.34f, 0.34f, 0.28f, 1.0f};
  look.fog = true;
  look.fogStartDistance = 50.0f;
  look.fogEndDistance = 150.0f;

  engine::GameObject* sun = engine::GameObject::Create("Sun");
  sun->transform()->SetEulerAngles({50.0f, -35.0f, 0.0f});
  auto* light = sun->AddComponent<engine::Light>();
  light->color = kSunColor;
  light->intensity = 0.95f;
}
