#include "game/services/GameAudioVolumes.h"

#include "game/core/Service.h"
#include "game/services/PlayerService.h"

void GameAudioVolumes::SetSeVolume(float /*volume*/) {}

void GameAudioVolumes::SetBgmVolume(float /*volume*/) {}

void GameAudioVolumes::Mute() {
  SetBgmVolume(0.0f);
  SetSeVolume(0.0f);
}

void GameAudioVolumes::RestoreFromPlayerSettings() {
  SetBgmVolume(Service::Player()->BgmVolume());
  SetSeVolume(Service::Player()->SeVolume());
}
