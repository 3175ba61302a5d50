/*
 * Starts swimming and charges for the distance, in the character's own water only. One item is
 * enough to enter whatever the price, and a refusal simply returns without turning the character
 * back.
 */
#include "game/race/gimmicks/swim/SwimTrigger.h"

#include "engine/core/GameObject.h"
#include "game/race/character/CharacterModel.h"

void SwimTrigger::Launch(engine::GameObject& charaObj, CharacterModel& charaModel) {
  if (charaModel.ItemCount() < 1 || !IsOwnGimmick(charaModel)) return;
  charaModel.EnterGimmick(GimmickType::Swim);
  BeginCharging(charaObj);
}

void SwimTrigger::Execution(engine::GameObject& charaObj, CharacterModel& charaModel) {
  if (charaModel.ItemCount() < 1 || !IsOwnGimmick(charaModel)) return;
  // Being in the water is not enough to be charged; a character crossing it in another state pays
  // nothing.
  if (charaModel.CurrentState.Value() != GimmickType::Swim) return;
  ChargeDistance(charaObj, charaModel);
}

const char* SwimTrigger::ConsumeDistanceKeyword() const { return "swim_consume_distance_2"; }
const char* SwimTrigger::ConsumeItemKeyword() const { return "swim_consume_item"; }
