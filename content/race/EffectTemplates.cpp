/*
 * Registers four small particle prefabs by name. Each is a builder that puts one ParticleEffect on
 * the prefab's root and then overrides a few of its settings, leaving the rest as the component
 * sets them.
 */
#include "content/race/EffectTemplates.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/platform/Resources.h"
#include "engine/render/ParticleEffect.h"
#include "game/core/ResourcesData.h"
#include "game/core/ZorvResource.h"

namespace {

// The name is both the prefab's own name and the last part of its resource path, so renaming an
// effect also moves it. The builder is handed on, not called here; the ones passed in capture
// nothing, so they can outlive Register.
void RegisterEffect(const std::string& name, engine::Prefab::Builder builder) {
  engine::Resources::Register<engine::Prefab>(
      ZorvResource::FullPath(std::string(ResourcesData::EffectPath) + "/" + name),
      std::make_shared<engine::Prefab>(name, std::move(builder)));
}

}  // namespace

void EffectTemplates::Register() {
  RegisterEffect("Smoke", [](engine::GameObject& root) {
    auto* smoke = root.AddComponent<engine::ParticleEffect>(engine::ParticleEffect::Kind::Smoke);
    smoke->size = 0.9f;
  });
  RegisterEffect("Marker", [](engine::GameObject& root) {
    auto* marker = root.AddComponent<engine::ParticleEffect>(engine::ParticleEffect::Kind::Marker);
    // Above the head of a character that has grown a little.
    marker->size = 1.1f;
  });
  RegisterEffect("Bump", [](engine::GameObject& root) {
    // A quick white flash of sparks where a runner hits a shut lane.
    auto* burst = root.AddComponent<engine::ParticleEffect>(engine::ParticleEffect::Kind::Sparkle);
    burst->particleCount = 16;
    burst->durationSeconds = 0.4f;
    burst->size = 0.7f;
  });
  RegisterEffect("Confett", [](engine::GameObject& root) {
    auto* confetti = root.AddComponent<engine::ParticleEffect>(engine::ParticleEffect::Kind::Confetti);
    confetti->particleCount = 90;
    confetti->size = 1.4f;
  });
}
