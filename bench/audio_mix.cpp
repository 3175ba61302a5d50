// What the sound device's thread pays per callback: mixing the game's voices into a buffer.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSynth.h"

namespace {

// `voices` overlapping sounds (music and effects) into 1024 stereo frames at 48 kHz, about 21 ms
// of sound: the mix must take a small fraction of that.
void BM_MixVoices(benchmark::State& state) {
  const int voices = static_cast<int>(state.range(0));
  engine::AudioMixer mixer(48000, 2);
  auto clip = engine::AudioSynth::Clip("loop", 4.0, {{0.0, 4.0, 220, 440, engine::Waveform::Saw, 0.2f}});
  for (int i = 0; i < voices; ++i) {
    engine::AudioVoice voice;
    voice.id = static_cast<uint64_t>(i + 1);
    voice.clip = clip;
    voice.volume = 0.5f;
    voice.loop = true;
    mixer.VoiceStarted(voice);
  }
  std::vector<float> buffer(1024 * 2);
  for (auto _ : state) {
    mixer.Mix(buffer.data(), 1024);
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_MixVoices)->Arg(1)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

// Rendering the in-game music the first time it plays (on the main thread, in VoiceStarted).
void BM_RenderMusicClip(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<engine::SynthNote> notes;
    for (int beat = 0; beat < 16; ++beat) {
      notes.push_back({beat * 0.5, 0.45, 130.81, 130.81, engine::Waveform::Triangle, 0.3f});
      notes.push_back({beat * 0.5, 0.22, 523.25, 523.25, engine::Waveform::Square, 0.07f});
      notes.push_back({beat * 0.5 + 0.25, 0.04, 8000, 8000, engine::Waveform::Noise, 0.06f});
    }
    auto clip = engine::AudioSynth::Clip("bgm", 8.0, std::move(notes));
    benchmark::DoNotOptimize(clip->data().data());
  }
}
BENCHMARK(BM_RenderMusicClip)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
