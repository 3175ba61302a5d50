#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Color.h"

namespace engine {

// A burst or stream of small particles drawn around its object (smoke puffs, confetti, a
// marker over a character, sparkles). Data and a clock only: the front-end draws the particles
// from the kind, the seed and the time since the effect (re)started. Deactivating and
// activating the object again restarts it.
//
// Effects keep themselves on a list from construction to destruction, as renderers do.
//
//   auto* smoke = effect->AddComponent<engine::ParticleEffect>(engine::ParticleEffect::Kind::Smoke);
class ParticleEffect : public Behaviour {
 public:
  enum class Kind { Smoke, Confetti, Marker, Sparkle };

  explicit ParticleEffect(Kind kind = Kind::Sparkle);
  ~ParticleEffect() override;
  ParticleEffect(const ParticleEffect&) = delete;
  ParticleEffect& operator=(const ParticleEffect&) = delete;

  // Every effect that exists (of every runtime, active or not).
  static const std::vector<ParticleEffect*>& Listed();

  Kind kind;
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  int particleCount = 24;
  float durationSeconds = 1.5f;
  bool loop = false;
  float size = 1.0f;  // scales the spread and the particles
  std::uint32_t seed = 1;

  float elapsed() const { return elapsed_; }
  bool isPlaying() const { return loop || elapsed_ < durationSeconds; }
  void Restart() { elapsed_ = 0.0f; }

 protected:
  void OnEnable() override { Restart(); }
  void Update() override;

 private:
  float elapsed_ = 0.0f;
};

}  // namespace engine
