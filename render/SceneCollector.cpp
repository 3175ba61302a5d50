#include "render/SceneCollector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/BodyPose.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "render/CharacterBodyRig.h"
#include "render/EffectParticles.h"
#include "engine/ui/Canvas.h"

namespace render {
namespace {

constexpr glm::vec4 DefaultSkin{1.0f, 0.84f, 0.70f, 1.0f};
constexpr glm::vec4 EyeColor{0.08f, 0.08f, 0.1f, 1.0f};

glm::vec4 MaterialColor(const engine::MeshRenderer& renderer, size_t index, glm::vec4 fallback) {
  const auto& materials = renderer.sharedMaterials();
  if (index < materials.size() && materials[index]) return materials[index]->color();
  return fallback;
}

// Cameras that draw into textures go first, so the screen's cameras can show those textures.
bool DrawsBefore(const engine::Camera* a, const engine::Camera* b) {
  const bool aTexture = a->targetTexture() != nullptr, bTexture = b->targetTexture() != nullptr;
  if (aTexture != bTexture) return aTexture;
  return a->depth < b->depth;
}

}  // namespace

CameraView SceneCollector::ViewOf(const engine::Camera& camera) {
  CameraView view;
  view.view = camera.worldToCameraMatrix();
  view.projection = camera.projectionMatrix();
  view.position = camera.transform()->position();
  view.clearColor = camera.backgroundColor;
  view.clearColorBuffer = camera.clearFlags == engine::Camera::ClearFlags::SolidColor;
  view.clearDepth = camera.clearFlags != engine::Camera::ClearFlags::Nothing;
  const auto& settings = engine::RenderSettings::Current();
  if (settings.fog) {
    view.fogStart = settings.fogStartDistance;
    view.fogEnd = settings.fogEndDistance;
  }
  return view;
}

SceneLight SceneCollector::LightOfScene() {
  SceneLight light;
  const auto& settings = engine::RenderSettings::Current();
  light.skyAmbient = glm::vec3(settings.ambientSky);
  light.groundAmbient = glm::vec3(settings.ambientGround);
  if (auto* sun = engine::Object::FindObjectOfType<engine::Light>(); sun != nullptr && sun->enabled()) {
    light.towardsLight = -sun->transform()->forward();
    light.color = glm::vec3(sun->color) * sun->intensity;
  }
  return light;
}

void SceneCollector::AddBody(engine::SkinnedMeshRenderer& body, const glm::mat4& world, int layer) {
  engine::BodyPose pose;
  if (const auto* source = body.GetComponentInParent<engine::IBodyPoseSource>()) {
    pose = source->CurrentBodyPose();
  } else {
    pose.normalizedTime = engine::Time::time() / 2.0f;  // a body without an animator breathes
  }
  const glm::vec4 outfit = MaterialColor(body, 0, {0.95f, 0.55f, 0.2f, 1.0f});
  glm::vec4 skin = MaterialColor(body, 1, DefaultSkin);
  skin.a = outfit.a;
  for (const BodyPart& part : CharacterBodyRig::Build(body.GetBlendShapeWeight(0), pose)) {
    glm::vec4 color = part.role == BodyPartRole::Outfit ? outfit : part.role == BodyPartRole::Skin ? skin : EyeColor;
    if (part.role == BodyPartRole::Eye) color.a = outfit.a;
    drawn_.push_back({layer, {part.kind, world * part.transform, color}});
  }
}

void SceneCollector::AddRenderer(engine::MeshRenderer& renderer, int layer) {
  const glm::mat4 world = renderer.transform()->localToWorldMatrix();
  if (auto* body = dynamic_cast<engine::SkinnedMeshRenderer*>(&renderer);
      body != nullptr && renderer.mesh() == engine::MeshKind::CharacterBody) {
    AddBody(*body, world, layer);
    return;
  }
  const glm::vec4 color = MaterialColor(renderer, 0, glm::vec4(1.0f));
  if (color.a <= 0.0f) return;
  drawn_.push_back({layer, {renderer.mesh(), world, color}});
}

void SceneCollector::CollectObjects() {
  cameras_.clear();
  drawn_.clear();
  uiSources_.clear();
  const engine::RenderSettings::Quality& quality = engine::RenderSettings::CurrentQuality();
  engine::GameObject::ForEachActive([&](engine::GameObject* object) {
    const int layer = object->layer();
    for (size_t i = 0; i < object->componentCount(); ++i) {
      engine::Component* component = object->componentAt(i);
      if (!component->isActiveAndEnabled()) continue;
      if (auto* renderer = dynamic_cast<engine::MeshRenderer*>(component)) {
        if (!quality.shadows && renderer->isShadow()) continue;
        AddRenderer(*renderer, layer);
      } else if (auto* camera = dynamic_cast<engine::Camera*>(component)) {
        cameras_.push_back(camera);
      } else if (auto* effect = dynamic_cast<engine::ParticleEffect*>(component)) {
        if (!quality.particles) continue;
        scratch_.clear();
        EffectParticles::Append(*effect, effect->transform()->localToWorldMatrix(), scratch_);
        for (const DrawInstance& particle : scratch_) drawn_.push_back({layer, particle});
      } else if (auto* source = dynamic_cast<const engine::IUiPaintSource*>(component)) {
        // A canvas inside another canvas is painted as part of it.
        const auto* canvas = dynamic_cast<const engine::Canvas*>(component);
        if (canvas == nullptr || canvas->isRootCanvas()) uiSources_.push_back(source);
      }
    }
  });
}

void SceneCollector::Collect(SceneFrame& frame, engine::UiPaintList& ui, glm::vec2 screenSize) {
  CollectObjects();
  frame.light = LightOfScene();
  frame.passes.clear();
  std::stable_sort(cameras_.begin(), cameras_.end(), DrawsBefore);
  for (const engine::Camera* camera : cameras_) {
    if (camera->targetTexture() && !camera->targetTexture()->IsCreated()) continue;
    ScenePass& pass = frame.passes.emplace_back();
    pass.camera = ViewOf(*camera);
    pass.target = camera->targetTexture().get();
    for (const Drawn& item : drawn_) {
      if (camera->DrawsLayer(item.layer)) pass.instances.push_back(item.instance);
    }
  }
  ui.Clear();
  // Equal orders keep their scene order.
  std::stable_sort(uiSources_.begin(), uiSources_.end(),
                   [](const auto* a, const auto* b) { return a->PaintOrder() < b->PaintOrder(); });
  for (const auto* source : uiSources_) source->Paint(ui, screenSize);
}

}  // namespace render
