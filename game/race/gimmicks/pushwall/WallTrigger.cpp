/*
 * Turns contact with the wall into a paid push: Launch enters the state and begins charging, and
 * Execution charges for distance while that state lasts. Both test the price before ownership, so
 * a character short of items is turned back at another player's wall too.
 */
#include "game/race/gimmicks/pushwall/WallTrigger.h"

#include "engine/core/GameObject.h"
#include "game/race/character/CharacterModel.h"
#include "game/race/gimmicks/UserVibration.h"

namespace {

// The first test matters when the price is 0: a character without items is still refused.
bool CanAffordCharge(const CharacterModel& charaModel, int32_t consumeItem) {
  return charaModel.ItemCount() >= 1 && charaModel.ItemCount() >= consumeItem;
}

}  // namespace

void WallTrigger::Launch(engine::GameObject& charaObj, CharacterModel& charaModel) {
  if (!CanAffordCharge(charaModel, _consumeItem)) {
    charaModel.TurnBack();
    return;
  }
  if (!IsOwnGimmick(charaModel)) return;
  charaModel.EnterGimmick(GimmickType::PushWall);
  BeginCharging(charaObj);
}

// Unlike the tricycle, a character with no items at all is sent back to free running here too.
void WallTrigger::Execution(engine::GameObject& charaObj, CharacterModel& charaModel) {
  if (!CanAffordCharge(charaModel, _consumeItem)) {
    charaModel.TurnBack();
    return;
  }
  // Contact can outlast the push, for instance after the screen is let go; outside the PushWall
  // state it costs nothing.
  if (!IsOwnGimmick(charaModel) || charaModel.CurrentState.Value() != GimmickType::PushWall) return;
  UserVibration::Play(charaModel, VibrateType::Selection);
  ChargeDistance(charaObj, charaModel);
}

const char* WallTrigger::ConsumeDistanceKeyword() const { return "push_wall_consume_distance_2"; }
const char* WallTrigger::ConsumeItemKeyword() const { return "push_wall_consume_item"; }
