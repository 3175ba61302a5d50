/*
 * Checks sound output and gamepad rumble through SDL itself, on a machine without a gamepad.
 * Environment variables choose SDL's audio driver, so they are set before the output is
 * constructed and put back when their scope ends. One test has SDL write the mix to a file and
 * measures its peak; another names a driver that does not exist and expects the silent backend.
 */
#include "render/SdlAudioOutput.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "render/GamepadRumble.h"
#include "support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

// Sets an environment variable for the test and puts the old value back after it.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    // The old text is copied because setenv may overwrite what getenv points to. had_ tells a
    // variable that was unset from one that was set but empty.
    if (const char* old = std::getenv(name)) old_ = old, had_ = true;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() { had_ ? setenv(name_, old_.c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

std::shared_ptr<engine::AudioClip> Tone() {
  return engine::AudioClip::Synthesized("tone", 0.3, 22050, [](std::vector<float>& out, int rate) {
    // A 440 Hz sine with a peak of 0.5, above the 0.3 that the device test asks for.
    for (size_t i = 0; i < out.size(); ++i) out[i] = 0.5f * std::sin(6.2832f * 440.0f * float(i) / float(rate));
  });
}

TEST(SdlAudioOutputTest, WhatTheGamePlaysReachesTheDevice) {
  TempDir dir;
  const std::string file = (dir / "sound.raw").string();
  LogCapture log;
  {
    // Locals die in reverse order: the output closes first, then the runtime, and the variables
    // come back last. The block has to end before the file is read, so that SDL has finished
    // writing it.
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv output("SDL_DISKAUDIOFILE", file);
    engine::Runtime runtime;
    render::SdlAudioOutput sound;
    ASSERT_TRUE(sound.isOpen()) << "SDL's disk audio driver writes the mixed sound to a file";
    EXPECT_NE(engine::AudioBackend::CurrentAs<engine::AudioMixer>(), nullptr);
    auto* source = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
    source->PlayOneShot(Tone());
    // The sleeps take at least 25 * 16 = 400 ms of real time, longer than the 0.3 s tone, because
    // SDL writes the sound on its own clock and not on the game's.
    for (int i = 0; i < 25; ++i) {
      runtime.Step(1 / 60.0);
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
  }
  EXPECT_NE(engine::AudioBackend::CurrentAs<engine::SilentAudioBackend>(), nullptr) << "silent again after";
  std::ifstream in(file, std::ios::binary);
  // The disk driver writes bare samples without a header. Only the peak counts, so interleaved
  // channels need no separating.
  std::vector<float> samples;
  float sample = 0;
  while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) samples.push_back(sample);
  ASSERT_FALSE(samples.empty());
  float loudest = 0;
  for (const float s : samples) loudest = std::max(loudest, std::abs(s));
  EXPECT_GT(loudest, 0.3f);
}

TEST(SdlAudioOutputTest, NoDeviceMeansSilenceSaidOnceNeverAFailure) {
  // Constructed before the output, so that a warning from its constructor is counted.
  LogCapture log;
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  render::SdlAudioOutput sound;
  EXPECT_FALSE(sound.isOpen());
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains("runs silent"));
  EXPECT_NE(engine::AudioBackend::CurrentAs<engine::SilentAudioBackend>(), nullptr);
}

TEST(GamepadRumbleTest, StrengthsFeelDifferentAndWithoutAGamepadNothingHappens) {
  using S = render::GamepadRumble::Strength;
  const auto heavy = render::GamepadRumble::MotorsFor(S::Heavy);
  const auto medium = render::GamepadRumble::MotorsFor(S::Medium);
  const auto selection = render::GamepadRumble::MotorsFor(S::Selection);
  EXPECT_GT(heavy.low, medium.low);
  EXPECT_GT(medium.low, selection.low);
  EXPECT_GT(heavy.milliseconds, medium.milliseconds);
  EXPECT_GT(medium.milliseconds, selection.milliseconds);
  render::GamepadRumble rumble;  // this machine has no gamepad
  EXPECT_FALSE(rumble.hasGamepad());
  rumble.Pulse(S::Heavy);
}

}  // namespace
