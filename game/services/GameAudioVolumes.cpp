/*
 * Sets effect and music volumes on the audio manager, from the player's settings or to zero. The
 * stored sound switch decides which, and it is read again at every restore.
 */
#include "game/services/GameAudioVolumes.h"

#include "engine/platform/PlayerPrefs.h"
#include "game/core/GAM.h"
#include "game/core/Service.h"
#include "game/services/PlayerService.h"
#include "game/util/ZorvAudioManager.h"

void GameAudioVolumes::SetSeVolume(float volume) {
  // Without an audio manager the change is dropped, not queued.
  if (auto audio = GAM::I()) audio->SetSEVolume(volume);
}

void GameAudioVolumes::SetBgmVolume(float volume) {
  if (auto audio = GAM::I()) audio->SetBgmVolume(volume);
}

void GameAudioVolumes::Mute() {
  SetBgmVolume(0.0f);
  SetSeVolume(0.0f);
}

void GameAudioVolumes::RestoreFromPlayerSettings() {
  if (!IsSoundOpened()) {
    Mute();
    return;
  }
  SetBgmVolume(Service::Player()->BgmVolume());
  SetSeVolume(Service::Player()->SeVolume());
}

bool GameAudioVolumes::IsSoundOpened() {
  if (!engine::PlayerPrefs::HasKey(kSoundSwitchKey)) {
    engine::PlayerPrefs::SetInt(kSoundSwitchKey, 1);
    engine::PlayerPrefs::Save();
  }
  return engine::PlayerPrefs::GetInt(kSoundSwitchKey) == 1;
}

void GameAudioVolumes::SetSoundOpened(bool opened) {
  engine::PlayerPrefs::SetInt(kSoundSwitchKey, opened ? 1 : 0);
  engine::PlayerPrefs::Save();
  // Must follow the write, since the restore reads the switch back from the preference store.
  RestoreFromPlayerSettings();
}
