/*
 * Gives each effect its look and length by kind at construction, keeps the effect on a shared list
 * until it is destroyed, and advances its clock on each update.
 */
#include "engine/render/ParticleEffect.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {
namespace {

std::vector<ParticleEffect*>& Effects() {
  static std::vector<ParticleEffect*> effects;
  return effects;
}

}  // namespace

ParticleEffect::ParticleEffect(Kind effectKind) : kind(effectKind) {
  // Fields a case leaves out keep the header's defaults, so Sparkle runs with 24 particles for 1.5
  // seconds.
  switch (kind) {
    case Kind::Smoke: color = {0.85f, 0.85f, 0.85f, 0.7f}, particleCount = 10, durationSeconds = 0.8f; break;
    case Kind::Confetti: particleCount = 60, durationSeconds = 2.5f; break;
    case Kind::Marker: color = {1.0f, 0.85f, 0.1f, 1.0f}, particleCount = 1, loop = true; break;
    case Kind::Sparkle: color = {1.0f, 0.95f, 0.4f, 1.0f}; break;
  }
  Effects().push_back(this);
}

ParticleEffect::~ParticleEffect() { std::erase(Effects(), this); }

const std::vector<ParticleEffect*>& ParticleEffect::Listed() { return Effects(); }

void ParticleEffect::Update() { elapsed_ += Time::deltaTime(); }

}  // namespace engine
