#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// One sound of a synthesised clip: a tone (or noise) that starts at `start` seconds, lasts
// `duration`, glides from startHz to endHz, fades in over `attack` and out over `release`.
struct SynthNote {
  double start = 0;
  double duration = 0.1;
  double startHz = 440;
  double endHz = 440;
  Waveform waveform = Waveform::Sine;
  float gain = 0.5f;
  double attack = 0.005;
  double release = 0.05;
};

// Renders clips from notes, so the game's sounds are made in code and no sound files ship.
//
//   auto ping = engine::AudioSynth::Clip("ping", 0.3, {{0.0, 0.3, 1320, 1320, Waveform::Sine, 0.6f}});
class AudioSynth {
 public:
  static constexpr int kDefaultFrequency = 22050;

  // A clip whose samples are rendered from the notes on first use.
  static std::shared_ptr<AudioClip> Clip(std::string name, double lengthSeconds, std::vector<SynthNote> notes,
                                         int frequency = kDefaultFrequency);
  // Adds the notes into `samples` (which sets the length) at `frequency`.
  static void Render(const std::vector<SynthNote>& notes, std::vector<float>& samples, int frequency);

 private:
  static void RenderNote(const SynthNote& note, std::vector<float>& samples, int frequency, uint32_t noiseSeed);
  static float Envelope(const SynthNote& note, double t);
  static float Wave(Waveform waveform, double phase, uint32_t& noise);
};

}  // namespace engine
