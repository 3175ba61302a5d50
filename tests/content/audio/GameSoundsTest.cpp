/*
 * Checks the game's sounds in two steps: first the sample data of the registered clips, then their
 * playback through the audio manager built from its prefab. The second test installs a silent
 * backend that can be asked which clips are sounding, so no sound device is needed. Registered
 * resources and the backend are global, so the tests clear them at the end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/audio/GameSounds.h"
#include "content/audio/ZorvAudioManagerTemplate.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Resources.h"
#include "game/core/GlobalBGMName.h"
#include "game/core/GlobalSEName.h"
#include "game/util/ZorvAudioManager.h"
#include "support/LogCapture.h"

namespace {

TEST(GameSounds, EveryNamedSoundIsRegisteredAudibleAndInRange) {
  GameSounds::Register();
  for (const char* path : {"BuildIn/SE/cheer", "BuildIn/SE/prop", "BuildIn/BGM/bgm", "BuildIn/BGM/bgm_in_game_noon_bgm",
                           "BuildIn/BGM/bgm_in_game_night_bgm"}) {
    auto clip = engine::Resources::Load<engine::AudioClip>(path);
    ASSERT_NE(clip, nullptr) << path;
    EXPECT_GT(clip->length(), 0.2f) << path;
    float peak = 0;
    // The absolute value is used because samples swing both ways: a clip reaching -0.8 and +0.3
    // has a peak of 0.8.
    for (float sample : clip->data()) peak = std::max(peak, std::fabs(sample));
    EXPECT_GT(peak, 0.1f) << path << " is audible";
    EXPECT_LE(peak, 1.0f) << path;
  }
  // A music loop must end quietly so it joins its start without a click.
  const auto& music = engine::Resources::Load<engine::AudioClip>("BuildIn/BGM/bgm")->data();
  EXPECT_LT(std::fabs(music.back()), 0.05f);
  engine::Resources::Clear();
}

TEST(ZorvAudioManagerTemplate, BuildsAManagerThatPlaysTheGameSounds) {
  LogCapture log;
  auto silent = std::make_shared<engine::SilentAudioBackend>();
  engine::AudioBackend::Install(silent);
  {
    // The runtime lives in an inner block so that the manager and its sources are gone before the
    // resources are cleared and the backend is taken away.
    engine::Runtime runtime;
    GameSounds::Register();
    ZorvAudioManagerTemplate::Register();
    auto prefab = engine::Resources::Load<engine::Prefab>(ZorvAudioManagerTemplate::kPath);
    ASSERT_NE(prefab, nullptr);
    // Instantiating the prefab is what makes Instance() below return a manager.
    engine::Object::Instantiate(*prefab);
    auto* manager = ZorvAudioManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(manager->BgmSource()->isPlaying()) << "nothing plays on its own";
    manager->PlaySE(GlobalSEName::Cheer, false);
    EXPECT_TRUE(manager->PlayBGM(GlobalBGMName::Bgm, true, ZorvResource::LoadType::BuildIn));
    // The backend knows clips by the last part of their path, so BuildIn/SE/cheer is asked for as
    // "cheer".
    EXPECT_TRUE(silent->IsSounding("cheer"));
    EXPECT_TRUE(silent->IsSounding("bgm"));
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0);
  }
  engine::Resources::Clear();
  engine::AudioBackend::Install(nullptr);
}

}  // namespace
