/*
 * Tests ZorvAudioManager's music and effect playback against a SilentAudioBackend. Clips are
 * registered as built-in resources under the paths the manager builds from a name, BGM/ for music
 * and SE/ for effects. Music runs on one source whose clip and volume the fades change over
 * stepped time, while effects may overlap. The wanted volume, BgmVolume, is kept apart from the
 * source's current volume, so a fade can end without losing it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Resources.h"
#include "game/util/ZorvAudioManager.h"
#include "support/LogCapture.h"

namespace {

constexpr auto kBuiltIn = ZorvResource::LoadType::BuildIn;

// Stores the clip under the key the built-in loader looks up, so `path` carries the BGM/ or SE/
// folder but not the BuildIn/ prefix.
void RegisterClip(const std::string& path, const char* name, double seconds) {
  engine::Resources::Register<engine::AudioClip>(
      "BuildIn/" + path, std::make_shared<engine::AudioClip>(name, 100, std::vector<float>(seconds * 100, 0.1f)));
}

class ZorvAudioManagerTest : public ::testing::Test {
 protected:
  ZorvAudioManagerTest() {
    // The backend and clips are put in place before the manager is created, so it has both from
    // its first frame.
    engine::AudioBackend::Install(silent);
    RegisterClip("SE/cheer", "cheer", 1.0);
    RegisterClip("BGM/bgm", "bgm", 4.0);
    RegisterClip("BGM/night", "night", 4.0);
    manager = engine::GameObject::Create("ZorvAudioManager")->AddComponent<ZorvAudioManager>();
    // A step of zero length lets the new component start without moving any fade or clip forward.
    runtime.Step(0.0);
  }
  // Resources and the audio backend are global, so both are emptied for the next test.
  ~ZorvAudioManagerTest() override {
    engine::Resources::Clear();
    engine::AudioBackend::Install(nullptr);
  }

  void StepSeconds(double seconds) {
    // Repeated addition of 0.05 picks up rounding errors. The small margin keeps 0.5 seconds at
    // ten steps where the sum falls just short of 0.5.
    for (double t = 0; t < seconds - 1e-9; t += 0.05) runtime.Step(0.05);
  }

  LogCapture log;
  std::shared_ptr<engine::SilentAudioBackend> silent = std::make_shared<engine::SilentAudioBackend>();
  engine::Runtime runtime;
  ZorvAudioManager* manager = nullptr;
};

TEST_F(ZorvAudioManagerTest, MusicStartsOnceForTheSameNameAndAgainAfterStop) {
  EXPECT_TRUE(manager->PlayBGM("bgm", true, kBuiltIn));
  // Asking for the music that is already on is refused and does not restart it, hence a play count
  // of one.
  EXPECT_FALSE(manager->PlayBGM("bgm", true, kBuiltIn));
  EXPECT_EQ(silent->PlayCount("bgm"), 1);
  EXPECT_TRUE(manager->IsBGMPlaying());
  EXPECT_TRUE(silent->Last("bgm")->loop);

  manager->PauseBGM();
  EXPECT_FALSE(manager->IsBGMPlaying());
  manager->UnPauseBGM();
  manager->StopBGM();
  // Stopping also drops the clip. That is what lets the same name start again on the next line.
  EXPECT_EQ(manager->BgmSource()->clip(), nullptr);
  EXPECT_TRUE(manager->PlayBGM("bgm", true, kBuiltIn));
  EXPECT_EQ(silent->PlayCount("bgm"), 2);
}

TEST_F(ZorvAudioManagerTest, EffectsOverlapAtTheEffectVolume) {
  manager->PlaySE("cheer", false);
  manager->PlaySE("cheer", false);
  EXPECT_EQ(silent->Sounding().size(), 2u);
  // The new volume is used by the next effect: the third cheer is started, but at volume 0.
  manager->SetSEVolume(0.0f);
  EXPECT_EQ(manager->SeVolume, 0.0f);
  manager->PlaySE("cheer", false);
  EXPECT_EQ(silent->Last("cheer")->volume, 0.0f);
  manager->StopSE();
  EXPECT_TRUE(silent->Sounding().empty());

  manager->SetBgmVolume(0.25f);
  manager->PlayBGM("bgm", true, kBuiltIn);
  EXPECT_FLOAT_EQ(silent->Last("bgm")->volume, 0.25f);
}

TEST_F(ZorvAudioManagerTest, AMissingClipLeavesTheSourceEmpty) {
  manager->PlayBGM("bgm", true, kBuiltIn);
  // The failed load still replaces the music: the old clip is gone and nothing plays, rather than
  // bgm carrying on.
  manager->PlayBGM("nothing", true, kBuiltIn);
  EXPECT_EQ(manager->BgmSource()->clip(), nullptr);
  EXPECT_FALSE(manager->IsBGMPlaying());
  EXPECT_TRUE(log.Contains("BGM/nothing"));
  manager->PlaySE("nothing", false);
  // Sounding() covers music as well as effects, so this also confirms that the earlier bgm has
  // ended.
  EXPECT_TRUE(silent->Sounding().empty());
}

TEST_F(ZorvAudioManagerTest, FadesRaiseAndLowerTheMusic) {
  manager->SetBgmVolume(0.8f);
  manager->FadeInBGM("bgm", 1.0f, true, kBuiltIn);
  // The fade starts from silence, whatever BgmVolume says; 0.8 is its target.
  EXPECT_EQ(manager->BgmSource()->volume(), 0.0f);
  EXPECT_TRUE(manager->BgmFadeProcess.IsActive());
  StepSeconds(0.5);
  // Easing out covers 1 - 0.5 * 0.5 = 0.75 of the range at half time, and 0.75 * 0.8 = 0.6. A
  // linear fade would be at 0.4.
  EXPECT_NEAR(manager->BgmSource()->volume(), 0.6f, 0.05f) << "eased out: three quarters of the way at half time";
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(manager->BgmSource()->volume(), 0.8f);
  EXPECT_FALSE(manager->BgmFadeProcess.IsActive());

  manager->FadeOutBGM(0.5f);
  StepSeconds(0.6);
  EXPECT_FALSE(manager->IsBGMPlaying());
  // A finished fade-out leaves the same state as StopBGM, with no clip on the source.
  EXPECT_EQ(manager->BgmSource()->clip(), nullptr);
  EXPECT_FLOAT_EQ(manager->BgmVolume, 0.8f) << "the wanted volume stays for the next music";
}

TEST_F(ZorvAudioManagerTest, CrossFadesEndOnTheNewMusicAndAFadeInReplacesAFadeOut) {
  manager->PlayBGM("bgm", true, kBuiltIn);
  // The old music gets half a second to fade out and the new one half a second to fade in. The
  // checks fall at 0.6 and 1.2 seconds, just past the first time and past the sum of both.
  manager->CrossFadeBGM("night", 0.5f, 0.5f, true, kBuiltIn);
  StepSeconds(0.6);
  EXPECT_FALSE(silent->IsSounding("bgm"));
  EXPECT_TRUE(silent->IsSounding("night"));
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(manager->BgmSource()->volume(), 1.0f);

  manager->FadeOutBGM(1.0f);
  StepSeconds(0.3);
  manager->FadeInBGM("bgm", 0.5f, true, kBuiltIn);
  // The replaced fade-out had 0.7 seconds left. Stepping 1.5 seconds goes beyond that, so if it
  // were still running it would have stopped the new music.
  StepSeconds(1.5);
  EXPECT_TRUE(manager->IsBGMPlaying()) << "the fade-out that was replaced does not stop the new music";
  EXPECT_EQ(manager->BgmSource()->clip()->name(), "bgm");
  EXPECT_FLOAT_EQ(manager->BgmSource()->volume(), 1.0f);
}

TEST_F(ZorvAudioManagerTest, ASecondManagerRemovesItself) {
  auto* second = engine::GameObject::Create("Other")->AddComponent<ZorvAudioManager>();
  runtime.Step(0.0);
  EXPECT_EQ(ZorvAudioManager::Instance(), manager);
  // The rejected manager never creates its sources, and the first one stays the instance.
  EXPECT_EQ(second->SESource(), nullptr);
}

}  // namespace
