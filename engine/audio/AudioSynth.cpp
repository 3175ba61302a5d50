/*
 * Renders lists of notes into mono sample buffers. Clip moves the notes into a generator, so
 * Render runs only once the clip's samples are wanted. RenderNote then walks each note sample by
 * sample and adds gain times Envelope times Wave to what the buffer already holds, so overlapping
 * notes mix.
 */
#include "engine/audio/AudioSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {

std::shared_ptr<AudioClip> AudioSynth::Clip(std::string name, double lengthSeconds, std::vector<SynthNote> notes,
                                            int frequency) {
  return AudioClip::Synthesized(
      std::move(name), lengthSeconds, frequency,
      [notes = std::move(notes)](std::vector<float>& samples, int rate) { Render(notes, samples, rate); });
}

void AudioSynth::Render(const std::vector<SynthNote>& notes, std::vector<float>& samples, int frequency) {
  // The fixed start makes the same notes give the same noise on each render.
  uint32_t seed = 0x9E3779B9u;
  for (const auto& note : notes) {
    RenderNote(note, samples, frequency, seed);
    seed = seed * 1664525u + 1013904223u;
  }
}

void AudioSynth::RenderNote(const SynthNote& note, std::vector<float>& samples, int frequency, uint32_t noiseSeed) {
  // Written as a negation so that a NaN duration is rejected too; the duration is a divisor below.
  if (!(note.duration > 0) || frequency <= 0) return;
  const auto first = static_cast<size_t>(std::max(0.0, std::round(note.start * frequency)));
  const auto count = static_cast<size_t>(std::round(note.duration * frequency));
  // The 1 Hz floor keeps the ratio and its power defined when a note gives 0 or less.
  const double startHz = std::max(1.0, note.startHz);
  const double endHz = std::max(1.0, note.endHz);
  double phase = 0;
  for (size_t i = 0; i < count && first + i < samples.size(); ++i) {
    // Halfway through a glide from 440 to 1760 the pitch is 880, not 1100.
    const double t = static_cast<double>(i) / frequency;
    // A glide in equal steps of pitch sounds even; a straight line in hertz would not.
    const double hz = startHz * std::pow(endHz / startHz, t / note.duration);
    samples[first + i] += note.gain * Envelope(note, t) * Wave(note.waveform, phase, noiseSeed);
    // Phase is accumulated in cycles, so a changing pitch causes no jump, and wrapping keeps it in
    // the 0..1 range that Wave expects.
    phase += hz / frequency;
    phase -= std::floor(phase);
  }
}

float AudioSynth::Envelope(const SynthNote& note, double t) {
  double level = 1.0;
  if (note.attack > 0 && t < note.attack) level = t / note.attack;
  const double untilEnd = note.duration - t;
  // Where attack and release overlap, the lower level wins. With the default note, 0.025 s before
  // the end gives 0.025 / 0.05 = 0.5.
  if (note.release > 0 && untilEnd < note.release) level = std::min(level, untilEnd / note.release);
  return static_cast<float>(std::clamp(level, 0.0, 1.0));
}

float AudioSynth::Wave(Waveform waveform, double phase, uint32_t& noise) {
  switch (waveform) {
    case Waveform::Sine: return static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
    case Waveform::Square: return phase < 0.5 ? 1.0f : -1.0f;
    case Waveform::Triangle: return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
    case Waveform::Saw: return static_cast<float>(2.0 * phase - 1.0);
    case Waveform::Noise:
      noise = noise * 1664525u + 1013904223u;
      // The top 24 bits divided by 2^23 span 0 to just under 2, so the result lies in -1..1.
      return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }
  return 0.0f;
}

}  // namespace engine
