#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

// The game's sounds, synthesised in code and registered as built-in resources:
// "BuildIn/SE/cheer", "BuildIn/SE/prop", "BuildIn/SE/bump" and the music "BuildIn/BGM/bgm" with its noon and night
// variants. Samples are rendered when a sound first plays.
class GameSounds {
 public:
  static void Register();

  static std::shared_ptr<engine::AudioClip> Cheer();
  static std::shared_ptr<engine::AudioClip> Prop();
  static std::shared_ptr<engine::AudioClip> Bump();
  static std::shared_ptr<engine::AudioClip> Music(const char* name, double beatsPerMinute, double rootHz);
  // The touch-engine sounds a SoundManager plays: "speedUp", "constantSpeed", "speedDown".
  static std::vector<std::shared_ptr<engine::AudioClip>> EngineClips();
};
