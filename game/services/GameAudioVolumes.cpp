#include "game/services/GameAudioVolumes.h"

#include "game/core/GAM.h"
#include "game/core/Service.h"
#include "game/services/PlayerService.h"
#include "game/util/ZorvAudioManager.h"

void GameAudioVolumes::SetSeVolume(float volume) {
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
  SetBgmVolume(Service::Player()->BgmVolume());
  SetSeVolume(Service::Player()->SeVolume());
}
