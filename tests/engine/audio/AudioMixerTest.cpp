/*
 * Checks the samples that AudioMixer writes and the clips that AudioSynth renders. Mixer tests
 * feed it clips of one constant value, so that an output sample is simply that value times the
 * volumes, and a voice's end shows as a drop. Voices are started, changed and stopped by id, and
 * each change is heard in the next block mixed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSynth.h"

namespace {

engine::AudioVoice Voice(uint64_t id, std::shared_ptr<engine::AudioClip> clip, float volume, bool loop) {
  engine::AudioVoice voice;
  voice.id = id;
  voice.clip = std::move(clip);
  voice.volume = volume;
  voice.loop = loop;
  return voice;
}

std::shared_ptr<engine::AudioClip> Constant(float value, int frames, int frequency = 100) {
  return std::make_shared<engine::AudioClip>("c", frequency, std::vector<float>(frames, value));
}

std::vector<float> Mix(engine::AudioMixer& mixer, int frames) {
  // The buffer holds one sample per channel for each frame. It starts at 9, outside the output
  // range, so a sample the mixer failed to write would show.
  std::vector<float> out(static_cast<size_t>(frames) * mixer.outputChannels(), 9.0f);
  mixer.Mix(out.data(), frames);
  return out;
}

TEST(AudioMixer, ScalesByVoiceAndListenerVolumeInEveryChannel) {
  engine::AudioMixer mixer(100, 2);
  mixer.VoiceStarted(Voice(1, Constant(0.8f, 50), 0.5f, true));
  auto out = Mix(mixer, 4);
  // 0.8 in the clip times 0.5 for the voice gives 0.4; halving the listener volume below gives
  // 0.2.
  for (float sample : out) EXPECT_FLOAT_EQ(sample, 0.4f);

  mixer.ListenerChanged(0.5f, false);
  EXPECT_FLOAT_EQ(Mix(mixer, 1)[1], 0.2f);
  mixer.ListenerChanged(1.0f, true);
  EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0.0f);
  mixer.ListenerChanged(1.0f, false);
  mixer.VoicePaused(1, true);
  EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0.0f);
  mixer.VoicePaused(1, false);
  mixer.VoiceVolumeChanged(1, 1.0f);
  EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0.8f);
  mixer.VoiceStopped(1);
  EXPECT_EQ(mixer.voiceCount(), 0u);
  EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0.0f);
}

TEST(AudioMixer, VoicesAddUpClampAndEndUnlessTheyLoop) {
  engine::AudioMixer mixer(100, 1);
  mixer.VoiceStarted(Voice(1, Constant(0.7f, 3), 1.0f, false));
  mixer.VoiceStarted(Voice(2, Constant(0.7f, 2), 1.0f, true));
  // Frames 0 to 2 hold both voices, 1.4 clamped to 1. The first clip is then over, while the
  // second, two frames long, has wrapped round.
  auto out = Mix(mixer, 5);
  EXPECT_FLOAT_EQ(out[0], 1.0f) << "0.7 + 0.7 clamps to 1";
  EXPECT_FLOAT_EQ(out[2], 1.0f);
  EXPECT_FLOAT_EQ(out[3], 0.7f) << "the one-off voice has ended, the loop goes on";
  EXPECT_FLOAT_EQ(out[4], 0.7f);
  EXPECT_EQ(mixer.voiceCount(), 1u);
}

TEST(AudioMixer, ResamplesClipsToTheDeviceRate) {
  engine::AudioMixer mixer(200, 1);
  mixer.VoiceStarted(Voice(1, Constant(0.5f, 10, 100), 1.0f, false));
  auto out = Mix(mixer, 30);
  EXPECT_FLOAT_EQ(out[19], 0.5f) << "10 samples at 100 Hz last 20 frames at 200 Hz";
  EXPECT_FLOAT_EQ(out[20], 0.0f);
}

TEST(AudioSynth, RendersTonesOfTheAskedPitchAndLength) {
  auto clip = engine::AudioSynth::Clip("tone", 1.0, {{0.0, 1.0, 440, 440, engine::Waveform::Sine, 0.5f}}, 22050);
  EXPECT_EQ(clip->samples(), 22050);
  EXPECT_FALSE(clip->loaded()) << "rendered on first use";
  const auto& data = clip->data();
  int crossings = 0;
  float peak = 0;
  // A full sine cycle changes sign twice, so 440 Hz for one second gives about 880 crossings. The
  // tolerance covers the ends of the clip.
  for (size_t i = 1; i < data.size(); ++i) {
    crossings += (data[i - 1] < 0) != (data[i] < 0) ? 1 : 0;
    peak = std::max(peak, std::fabs(data[i]));
  }
  EXPECT_NEAR(crossings, 880, 4);
  EXPECT_NEAR(peak, 0.5f, 0.01f);

  // The amplitude of 3 asks for far more than the range holds, so this fails unless the synth
  // limits its output.
  auto loud = engine::AudioSynth::Clip("loud", 0.1, {{0, 0.1, 100, 100, engine::Waveform::Square, 3.0f}}, 1000);
  for (float sample : loud->data()) EXPECT_LE(std::fabs(sample), 1.0f) << "samples are kept in range";
}

}  // namespace
