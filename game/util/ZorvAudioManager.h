#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "game/core/ZorvResource.h"
#include "game/core/ZorvSingletonComponent.h"

// The game's sound player, alive for the whole run (GAM::I()). One source plays sound effects
// from the resource folder "SE", one plays music from "BGM"; each has its own volume, and music
// fades in, out and across.
//
//   GAM::I()->PlaySE(GlobalSEName::Cheer, false);
//   GAM::I()->PlayBGM(GlobalBGMName::Bgm, true, ZorvResource::LoadType::BuildIn);
class ZorvAudioManager : public ZorvSingletonComponent<ZorvAudioManager> {
 public:
  static constexpr const char* kSESourceName = "SESource";
  static constexpr const char* kBgmSourceName = "BgmSource";

  engine::AudioSource* SESource() const { return seSource_.get(); }
  engine::AudioSource* BgmSource() const { return bgmSource_.get(); }

  // 0..1; set through SetSEVolume / SetBgmVolume to reach the sources as well.
  float SeVolume = 1.0f;
  float BgmVolume = 1.0f;
  // The music fade that runs, if any.
  engine::tween::Tween BgmFadeProcess;

  // Plays "SE/<seName>" as a one-shot over the effects that already sound.
  void PlaySE(const std::string& seName, bool isLoop);
  void StopSE();
  void SetSEVolume(float Volume);

  // Plays "BGM/<name>"; false (and the music untouched) when that music is already loaded.
  bool PlayBGM(const std::string& name, bool isLoop, ZorvResource::LoadType loadType);
  // Stops the music and unloads its clip.
  void StopBGM();
  void PauseBGM();
  void UnPauseBGM();
  bool IsBGMPlaying() const;
  void SetBgmVolume(float Volume);

  // Starts the music at volume 0 and raises it to BgmVolume over `time` seconds of game time.
  void FadeInBGM(const std::string& path, float time, bool isLoop, ZorvResource::LoadType loadType);
  // Lowers the music to 0 over `time` seconds, then stops it and unloads its clip.
  void FadeOutBGM(float time);
  // Fades the music out over outTime, then fades `path` in over inTime.
  void CrossFadeBGM(const std::string& path, float outTime, float inTime, bool isLoop, ZorvResource::LoadType loadType);

 protected:
  void Awake() override;

 private:
  engine::AudioSource* FindOrCreateSource(const char* childName);
  void KillFade();
  engine::tween::Tween FadeBgmVolume(float to, float seconds);

  engine::Ref<engine::AudioSource> seSource_;
  engine::Ref<engine::AudioSource> bgmSource_;
};
