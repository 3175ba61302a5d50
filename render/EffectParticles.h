#pragma once

#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/ParticleEffect.h"
#include "render/SceneFrame.h"

namespace render {

// The particles of an effect at its current time, as primitives: smoke puffs that swell and
// fade, confetti that flies up, tumbles and falls, a marker bobbing over its object, sparkles
// that rise and twinkle. The same effect at the same time always gives the same particles.
class EffectParticles {
 public:
  // `markedTop`: for a marker, how high above the effect's origin the top of what it marks is
  // (a character's head, which grows with its items), in the effect's own units; the marker
  // floats clear above it. 0: a marker floats at its usual height.
  static void Append(const engine::ParticleEffect& effect, const glm::mat4& world, std::vector<DrawInstance>& out,
                     float markedTop = 0.0f);

 private:
  static float Random(std::uint32_t seed, int particle, int salt);
  static void AppendMarker(const engine::ParticleEffect& effect, const glm::mat4& world, float markedTop,
                           std::vector<DrawInstance>& out);
};

}  // namespace render
