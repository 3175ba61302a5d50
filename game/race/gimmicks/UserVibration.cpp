/*
 * Plays a vibration for the user's character and does nothing when no vibrate manager exists.
 */
#include "game/race/gimmicks/UserVibration.h"

#include "game/race/character/CharacterModel.h"
#include "game/util/ZorvVibrateManager.h"

void UserVibration::Play(const CharacterModel& charaModel, VibrateType type) {
  if (!charaModel.IsUser()) return;
  if (auto* vibrator = ZorvVibrateManager::Instance()) vibrator->PlayVibrate(type);
}
