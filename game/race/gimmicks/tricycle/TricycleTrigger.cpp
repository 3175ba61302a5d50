/*
 * Launch puts a paying owner on the tricycle and begins charging; Execution then charges for the
 * distance on later steps while the ride lasts. The price is tested before ownership, so another
 * player's tricycle also turns back a character that has too few items.
 */
#include "game/race/gimmicks/tricycle/TricycleTrigger.h"

#include "engine/core/GameObject.h"
#include "game/race/character/CharacterModel.h"
#include "game/race/gimmicks/UserVibration.h"

void TricycleTrigger::Launch(engine::GameObject& charaObj, CharacterModel& charaModel) {
  const int32_t count = charaModel.ItemCount();
  if (count < 1 || count < _consumeItem) {
    charaModel.TurnBack();
    return;
  }
  if (!IsOwnGimmick(charaModel)) return;
  charaModel.EnterGimmick(GimmickType::Tricycle);
  BeginCharging(charaObj);
  // Onto the saddle: sideways only.
  glm::vec3 position = charaObj.transform()->position();
  // Height and position along the course are kept, so mounting does not move the rider forwards or
  // back.
  position.x = transform()->position().x;
  charaObj.transform()->SetPosition(position);
}

void TricycleTrigger::Execution(engine::GameObject& charaObj, CharacterModel& charaModel) {
  const int32_t count = charaModel.ItemCount();
  // Zero items is passed over here, since TricycleTransitionState ends the ride on that count.
  // With a price of 2, a character holding 1 item is turned back below.
  if (count < 1) return;
  if (count < _consumeItem) {
    charaModel.TurnBack();
    return;
  }
  if (!IsOwnGimmick(charaModel) || charaModel.CurrentState.Value() != GimmickType::Tricycle) return;
  UserVibration::Play(charaModel, VibrateType::Selection);
  ChargeDistance(charaObj, charaModel);
}

const char* TricycleTrigger::ConsumeDistanceKeyword() const { return "tricycle_consume_distance_2"; }
const char* TricycleTrigger::ConsumeItemKeyword() const { return "tricycle_consume_item"; }
