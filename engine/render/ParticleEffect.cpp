/*
 * Gives each kind its starting look and advances the clock by frame time.
 */
#include "engine/render/ParticleEffect.h"

#include "engine/core/Time.h"

namespace engine {

ParticleEffect::ParticleEffect(Kind effectKind) : kind(effectKind) {
  // Fields a case leaves out keep their header defaults: Sparkle keeps 24 particles and 1.5
  // seconds.
  switch (kind) {
    case Kind::Smoke: color = {0.85f, 0.85f, 0.85f, 0.7f}, particleCount = 10, durationSeconds = 0.8f; break;
    case Kind::Confetti: particleCount = 60, durationSeconds = 2.5f; break;
    case Kind::Marker: color = {1.0f, 0.85f, 0.1f, 1.0f}, particleCount = 1, loop = true; break;
    case Kind::Sparkle: color = {1.0f, 0.95f, 0.4f, 1.0f}; break;
  }
}

void ParticleEffect::Update() { elapsed_ += Time::deltaTime(); }

}  // namespace engine
