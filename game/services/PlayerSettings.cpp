/*
 * Passes vibration and light mode on as values, while the volume and language calls take no
 * argument; without a player service it returns before touching any of them.
 */
#include "game/services/PlayerSettings.h"

#include "engine/render/RenderSettings.h"
#include "game/core/Service.h"
#include "game/services/GameAudioVolumes.h"
#include "game/services/GameLanguage.h"
#include "game/services/PlayerService.h"
#include "game/util/ZorvVibrateManager.h"

void PlayerSettings::ApplyAll() {
  const PlayerService* player = Service::Player().get();
  if (!player) return;
  GameAudioVolumes::RestoreFromPlayerSettings();
  ZorvVibrateManager::SetEnabled(player->Vibe());
  engine::RenderSettings::SetLightMode(player->LightMode());
  GameLanguage::ApplyPlayerRecord();
}
