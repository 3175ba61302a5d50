/*
 * Turns an effect's current state into draw instances for one frame. Append sends markers to
 * AppendMarker and works out the other kinds particle by particle from the elapsed time, the seed
 * and the particle's index. No particle is stored between frames, so the same inputs give the same
 * picture. Instances are added to out, whose earlier contents stay.
 */
#include "render/EffectParticles.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace render {
namespace {

using engine::MeshKind;
using engine::ParticleEffect;

constexpr glm::vec4 ConfettiColours[] = {{1.0f, 0.3f, 0.35f, 1},
                                         {1.0f, 0.85f, 0.2f, 1},
                                         {0.3f, 0.8f, 0.4f, 1},
                                         {0.3f, 0.6f, 1.0f, 1},
                                         {0.9f, 0.45f, 1.0f, 1}};

}  // namespace

// Hashes the three inputs with wrapping unsigned arithmetic. The low 24 bits fit a float exactly,
// so the result runs from 0 to 1 with both ends possible. A different salt gives the same particle
// another value.
float EffectParticles::Random(std::uint32_t seed, int particle, int salt) {
  std::uint32_t x = seed * 0x9E3779B9u ^ static_cast<std::uint32_t>(particle) * 0x85EBCA6Bu ^
                    static_cast<std::uint32_t>(salt) * 0xC2B2AE35u;
  x ^= x >> 16, x *= 0x7FEB352Du, x ^= x >> 15, x *= 0x846CA68Bu, x ^= x >> 16;
  return static_cast<float>(x & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

// An arrow over the marked object, pointing down at it: a shaft and a diamond tip, bobbing and
// slowly turning so it reads from any side.
void EffectParticles::AppendMarker(const ParticleEffect& effect, const glm::mat4& world, float markedTop,
                                   std::vector<DrawInstance>& out) {
  const float s = effect.size;
  const float bob = 0.15f * s * std::sin(glm::two_pi<float>() * effect.elapsed());
  // The bob is added after the max, so the gap over a tall object shrinks to 0.2 of size at the
  // lowest point. With size 1 and markedTop 3 the tip swings around 3.35.
  const float tipY = std::max(2.3f * s, markedTop + 0.35f * s) + bob;
  glm::mat4 arrow = glm::translate(world, {0, tipY, 0});
  arrow = glm::rotate(arrow, effect.elapsed() * glm::half_pi<float>(), {0, 1, 0});
  glm::mat4 tip = glm::translate(arrow, {0, 0.2f * s, 0});
  tip = glm::rotate(tip, glm::quarter_pi<float>(), {0, 0, 1});
  out.push_back({MeshKind::Box, glm::scale(tip, glm::vec3(0.3f * s, 0.3f * s, 0.12f * s)), effect.color});
  const glm::mat4 shaft = glm::translate(arrow, {0, 0.62f * s, 0});
  out.push_back({MeshKind::Box, glm::scale(shaft, glm::vec3(0.18f * s, 0.5f * s, 0.12f * s)), effect.color});
}

void EffectParticles::Append(const ParticleEffect& effect, const glm::mat4& world, std::vector<DrawInstance>& out,
                             float markedTop) {
  // A marker is no burst: it shows as long as its object is active.
  if (effect.kind == ParticleEffect::Kind::Marker) {
    AppendMarker(effect, world, markedTop, out);
    return;
  }
  // The duration must be positive because the fmod and the division below depend on it.
  if (!effect.isPlaying() || effect.particleCount <= 0 || effect.durationSeconds <= 0.0f) return;
  const float seconds = effect.loop ? std::fmod(effect.elapsed(), effect.durationSeconds) : effect.elapsed();
  const float t = std::clamp(seconds / effect.durationSeconds, 0.0f, 1.0f);
  const float s = effect.size;
  const int count = std::min(effect.particleCount, 500);
  for (int i = 0; i < count; ++i) {
    const float a = Random(effect.seed, i, 0) * glm::two_pi<float>();
    const float r1 = Random(effect.seed, i, 1), r2 = Random(effect.seed, i, 2);
    glm::mat4 m = world;
    glm::vec4 color = effect.color;
    MeshKind kind = MeshKind::Sphere;
    switch (effect.kind) {
      case ParticleEffect::Kind::Smoke: {
        const float reach = (0.3f + 1.2f * t) * (0.6f + 0.4f * r1) * s;
        m = glm::translate(m, {std::cos(a) * reach, (0.2f + 0.6f * t) * s + r2 * 0.3f * s, std::sin(a) * reach});
        m = glm::scale(m, glm::vec3((0.35f + 0.6f * t) * s));
        // Alpha reaches zero at t = 1, where the check after the switch drops the puff.
        color.a *= 1.0f - t;
        break;
      }
      case ParticleEffect::Kind::Confetti: {
        const glm::vec3 velocity{std::cos(a) * 2.5f * r1, 5.0f + 2.5f * r2, std::sin(a) * 2.5f * r1};
        // Motion uses real seconds, not t, so a longer effect does not slow the fall. A piece
        // launched at 5 peaks after about 0.56 seconds.
        const glm::vec3 at = (velocity * seconds + glm::vec3(0, -4.5f, 0) * seconds * seconds) * s;
        m = glm::translate(m, at + glm::vec3(0, 0.5f * s, 0));
        // The axis keeps a y of 1, so normalize never receives a zero vector.
        m = glm::rotate(m, seconds * (4.0f + 6.0f * r1), glm::normalize(glm::vec3(r1, 1.0f, r2)));
        m = glm::scale(m, glm::vec3(0.14f, 0.02f, 0.22f) * s);
        kind = MeshKind::Box;
        color = ConfettiColours[i % 5];
        // Opaque until the last fifth, then fading: t = 0.9 gives about 0.5.
        color.a = t > 0.8f ? (1.0f - t) / 0.2f : 1.0f;
        break;
      }
      case ParticleEffect::Kind::Marker: break;  // drawn on its own above
      case ParticleEffect::Kind::Sparkle: {
        // r2 staggers the climbs: at t = 0.5 a sparkle with r2 = 0.7 has wrapped to 0.2.
        const float phase = std::fmod(t + r2, 1.0f);
        m = glm::translate(m, glm::vec3(std::cos(a) * 0.8f * r1, 0.2f + 1.4f * phase, std::sin(a) * 0.8f * r1) * s);
        m = glm::scale(m, glm::vec3((0.06f + 0.1f * std::abs(std::sin(phase * glm::pi<float>()))) * s));
        color.a *= 1.0f - phase * 0.5f;
        break;
      }
    }
    if (color.a > 0.0f) out.push_back({kind, m, color});
  }
}

}  // namespace render
