/*
 * Checks AudioSource against a silent back-end that records which voices it was told to play,
 * change and stop. Each test drives one source, steps the runtime to move its playhead, and then
 * compares the source's own state with the back-end's history. The back-end and the listener
 * settings are global, so the fixture sets them before it creates the source and resets the pause
 * and the back-end afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "support/LogCapture.h"

namespace {

std::shared_ptr<engine::AudioClip> Clip(const char* name, double seconds) {
  return std::make_shared<engine::AudioClip>(name, 1000, std::vector<float>(static_cast<size_t>(seconds * 1000), 0.1f));
}

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() {
    engine::AudioBackend::Install(silent);
    engine::AudioListener::SetPause(false);
    engine::AudioListener::SetVolume(1.0f);
    source = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
    runtime.Step(0.0);  // the source starts, so it advances from the next frame
  }
  ~AudioSourceTest() override {
    engine::AudioListener::SetPause(false);
    engine::AudioBackend::Install(nullptr);
  }

  void StepSeconds(double seconds) {
    // The small margin absorbs rounding in the repeated sum of 0.05. Without it, a sum just below
    // the target could add one step too many.
    for (double t = 0; t < seconds - 1e-9; t += 0.05) runtime.Step(0.05);
  }

  LogCapture log;
  std::shared_ptr<engine::SilentAudioBackend> silent = std::make_shared<engine::SilentAudioBackend>();
  engine::Runtime runtime;
  engine::AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, AClipPlaysToItsEndUnlessItLoops) {
  source->SetClip(Clip("blip", 0.5));
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  StepSeconds(0.4);
  EXPECT_TRUE(source->isPlaying());
  // The playhead would be at 0.6 s, past the clip's 0.5 s, so the source has ended by itself.
  StepSeconds(0.2);
  EXPECT_FALSE(source->isPlaying());
  ASSERT_EQ(silent->PlayCount("blip"), 1);
  EXPECT_FALSE(silent->IsSounding("blip")) << "the back-end hears of the natural end";

  source->SetLoop(true);
  source->Play();
  StepSeconds(1.2);
  EXPECT_TRUE(source->isPlaying());
  // 1.2 s of a 0.5 s loop is two full rounds and 0.2 s.
  EXPECT_NEAR(source->time(), 0.2, 1e-3) << "the playhead wraps";
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(silent->Sounding().empty());
}

TEST_F(AudioSourceTest, OneShotsOverlapAtTheSourceVolumeAndStopWithIt) {
  source->SetClip(Clip("music", 5));
  source->SetVolume(0.5f);
  source->Play();
  source->PlayOneShot(Clip("hit", 0.3), 0.5f);
  source->PlayOneShot(Clip("hit", 0.3));
  ASSERT_EQ(silent->Sounding().size(), 3u);
  // A one-shot's own scale multiplies the source volume: 0.5 * 0.5 = 0.25, and 0.5 * 1 for the
  // call that gives no scale. Entry 0 is the main clip.
  EXPECT_FLOAT_EQ(silent->history()[1].volume, 0.25f);
  EXPECT_FLOAT_EQ(silent->history()[2].volume, 0.5f);
  EXPECT_TRUE(silent->history()[1].oneShot);

  source->SetVolume(0.0f);
  // A volume change also reaches one-shots that are already sounding, not just the main clip.
  for (const auto& record : silent->Sounding()) EXPECT_EQ(record.currentVolume, 0.0f);
  source->SetVolume(7.0f);
  EXPECT_EQ(source->volume(), 1.0f) << "clamped";

  source->Play();  // restarts the main clip, the one-shots go on
  EXPECT_EQ(silent->PlayCount("music"), 2);
  EXPECT_EQ(silent->Sounding().size(), 3u);
  source->Stop();
  EXPECT_TRUE(silent->Sounding().empty());
}

TEST_F(AudioSourceTest, PausesFreezeThePlayheadButNotTheTimeScale) {
  source->SetClip(Clip("music", 10));
  source->Play();
  engine::Time::SetTimeScale(0.0f);
  StepSeconds(1.0);
  EXPECT_NEAR(source->time(), 1.0, 1e-3) << "sound runs in unscaled time";
  engine::Time::SetTimeScale(1.0f);

  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(silent->history().back().paused);
  // This second passes while the source is paused, so the playhead must still read 1.0 after
  // UnPause.
  StepSeconds(1.0);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 1.0, 1e-3);

  engine::AudioListener::SetPause(true);
  EXPECT_TRUE(silent->listenerPaused());
  StepSeconds(1.0);
  // Unlike Pause on the source, a listener pause leaves isPlaying true, though the playhead stops
  // just the same.
  EXPECT_TRUE(source->isPlaying()) << "a listener pause keeps the sources' state";
  EXPECT_NEAR(source->time(), 1.0, 1e-3);
  engine::AudioListener::SetPause(false);
  StepSeconds(0.5);
  EXPECT_NEAR(source->time(), 1.5, 1e-3);
}

TEST_F(AudioSourceTest, DisabledSourcesStopAndCannotPlay) {
  source->SetClip(Clip("music", 10));
  source->Play();
  source->gameObject()->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FALSE(silent->IsSounding("music"));
  // Play on an inactive object is refused with a log entry and never reaches the back-end, so the
  // play count stays at 1.
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(silent->PlayCount("music"), 1);
  EXPECT_TRUE(log.Contains("Can not play a disabled audio source"));
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOldOneAndMuteSilencesWithoutStopping) {
  source->SetClip(Clip("a", 10));
  source->Play();
  source->SetClip(Clip("b", 10));
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  source->SetMute(true);
  EXPECT_TRUE(source->isPlaying());
  // Muting sends volume 0 to the back-end but leaves the source's own volume as it was, which is
  // how unmuting gets back to 1.
  EXPECT_EQ(silent->history().back().currentVolume, 0.0f);
  source->SetMute(false);
  EXPECT_EQ(silent->history().back().currentVolume, 1.0f);
}

}  // namespace
