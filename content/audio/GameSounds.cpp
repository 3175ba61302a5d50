/*
 * Composes the game's sounds as lists of timed notes and hands them to the synthesiser, which
 * makes a clip of each list. Register stores the three effects and three variants of one tune as
 * built-in resources, while the engine sounds are returned to the caller instead. A note gives its
 * start and length in seconds, then the pitch it begins and ends on; two equal pitches hold it
 * steady.
 */
#include "content/audio/GameSounds.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/audio/AudioSynth.h"
#include "engine/platform/Resources.h"
#include "game/core/GlobalBGMName.h"
#include "game/core/GlobalSEName.h"
#include "game/core/ResourcesData.h"

using engine::SynthNote;
using engine::Waveform;

namespace {

// Equal-tempered pitch `semitones` above `rootHz`.
double Pitch(double rootHz, int semitones) { return rootHz * std::pow(2.0, semitones / 12.0); }

// The last part of the resource path is the clip's own name, so renaming a clip also moves the
// path it is loaded by.
void RegisterBuiltIn(const char* folder, const std::shared_ptr<engine::AudioClip>& clip) {
  engine::Resources::Register<engine::AudioClip>(
      std::string(ResourcesData::BuildInPath) + "/" + folder + "/" + clip->name(), clip);
}

}  // namespace

void GameSounds::Register() {
  RegisterBuiltIn(ResourcesData::SE, Cheer());
  RegisterBuiltIn(ResourcesData::SE, Prop());
  RegisterBuiltIn(ResourcesData::SE, Bump());
  // One tune at three tempos and pitches. At 120 beats per minute a beat is 0.5 s and the loop 8
  // s; at 96 they are 0.625 s and 10 s.
  RegisterBuiltIn(ResourcesData::BGM, Music(GlobalBGMName::Bgm, 120, 130.81));
  RegisterBuiltIn(ResourcesData::BGM, Music(GlobalBGMName::InGameNoonBGM, 132, 146.83));
  RegisterBuiltIn(ResourcesData::BGM, Music(GlobalBGMName::InGameNightBGM, 96, 110.0));
}

// A rising fanfare over a burst of crowd noise, for a clear.
std::shared_ptr<engine::AudioClip> GameSounds::Cheer() {
  std::vector<SynthNote> notes;
  constexpr double kRoot = 523.25;  // C5
  // Semitones above the root, a major chord up to the octave: 523.25, about 659.3, 784 and 1046.5
  // Hz.
  const std::array<int, 4> arpeggio = {0, 4, 7, 12};
  for (size_t i = 0; i < arpeggio.size(); ++i) {
    const double start = 0.09 * static_cast<double>(i);
    // Notes start 0.09 s apart but last 0.16 s, so each runs into the next. The last starts at
    // 0.27 s and rings for 0.9 s, ending at 1.17 s.
    const double length = i + 1 == arpeggio.size() ? 0.9 : 0.16;
    notes.push_back(
        {start, length, Pitch(kRoot, arpeggio[i]), Pitch(kRoot, arpeggio[i]), Waveform::Triangle, 0.35f, 0.005, 0.08});
    // The same note an octave higher and quieter, to brighten the first.
    notes.push_back({start, length, Pitch(kRoot, arpeggio[i] + 12), Pitch(kRoot, arpeggio[i] + 12), Waveform::Sine,
                     0.12f, 0.005, 0.08});
  }
  // Ends at 1.5 s, inside the clip's 1.6 s.
  notes.push_back({0.05, 1.45, 1000, 1000, Waveform::Noise, 0.12f, 0.25, 0.9});
  return engine::AudioSynth::Clip(GlobalSEName::Cheer, 1.6, std::move(notes));
}

// A quick upward bloop, for using an item.
std::shared_ptr<engine::AudioClip> GameSounds::Prop() {
  return engine::AudioSynth::Clip(GlobalSEName::Prop, 0.3,
                                  {{0.0, 0.28, 380, 1250, Waveform::Sine, 0.5f, 0.004, 0.1},
                                   {0.0, 0.12, 760, 1500, Waveform::Square, 0.08f, 0.002, 0.06}});
}

// A short falling thud with a knock of noise, for running into a shut lane.
std::shared_ptr<engine::AudioClip> GameSounds::Bump() {
  return engine::AudioSynth::Clip(GlobalSEName::Bump, 0.2,
                                  {{0.0, 0.18, 220, 70, Waveform::Sine, 0.6f, 0.002, 0.1},
                                   {0.0, 0.05, 900, 900, Waveform::Noise, 0.15f, 0.001, 0.04}});
}

// Four bars of a bouncy loop: bass on the beats, a little tune on top, hats between the beats.
// Every note ends inside the clip, so the loop joins without a click.
std::shared_ptr<engine::AudioClip> GameSounds::Music(const char* name, double beatsPerMinute, double rootHz) {
  const double beat = 60.0 / beatsPerMinute;
  constexpr int kBeats = 16;
  // One entry per beat in both tables, in semitones. The bass counts from an octave below rootHz
  // and the tune from an octave above, so the tune's opening 12 sounds at four times rootHz.
  const std::array<int, kBeats> bass = {0, 0, 7, 7, 5, 5, 7, 7, 0, 0, 7, 7, 5, 5, 2, 7};
  const std::array<int, kBeats> tune = {12, 16, 19, 16, 17, 21, 19, 16, 12, 16, 19, 24, 21, 19, 14, 19};
  std::vector<SynthNote> notes;
  for (int i = 0; i < kBeats; ++i) {
    const double at = beat * i;
    notes.push_back({at, beat * 0.9, Pitch(rootHz / 2, bass[i]), Pitch(rootHz / 2, bass[i]), Waveform::Triangle, 0.32f,
                     0.005, 0.06});
    notes.push_back({at, beat * 0.45, Pitch(rootHz * 2, tune[i]), Pitch(rootHz * 2, tune[i]), Waveform::Square, 0.07f,
                     0.004, 0.05});
    // Falls halfway between beats. The last one ends at beat 15.58 and the last bass note at 15.9,
    // both short of the loop's 16.
    notes.push_back({at + beat * 0.5, beat * 0.08, 8000, 8000, Waveform::Noise, 0.06f, 0.001, 0.05});
  }
  // Exactly 16 beats long, so a repeat starts on the beat.
  return engine::AudioSynth::Clip(name, beat * kBeats, std::move(notes));
}

std::vector<std::shared_ptr<engine::AudioClip>> GameSounds::EngineClips() {
  return {
      engine::AudioSynth::Clip("speedUp", 1.2, {{0.0, 1.2, 70, 210, Waveform::Saw, 0.25f, 0.05, 0.02}}),
      engine::AudioSynth::Clip("constantSpeed", 1.0, {{0.0, 1.0, 210, 210, Waveform::Saw, 0.25f, 0.0, 0.0}}),
      engine::AudioSynth::Clip("speedDown", 1.0, {{0.0, 1.0, 210, 70, Waveform::Saw, 0.25f, 0.02, 0.05}}),
  };
}
