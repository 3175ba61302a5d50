/*
 * Keeps a trigger moving with its character and charges items for the distance covered. Init reads
 * the cost through the subclass's keywords, BeginCharging sets the starting point, and
 * ChargeDistance then runs once per step, measuring from the Z the previous call stored.
 */
#include "game/race/gimmicks/DistanceChargingTrigger.h"

#include "engine/core/GameObject.h"
#include "game/race/RaceParam.h"
#include "game/race/character/CharacterModel.h"
#include "game/race/gimmicks/Gimmick.h"

DistanceChargingTrigger::DistanceChargingTrigger() { SkipFrameCallbacks(); }

void DistanceChargingTrigger::Init(Gimmick& gimmick) {
  _gimmick = &gimmick;
  _prevZ = transform()->position().z;
  _consumeDistance = RaceParam::Float(ConsumeDistanceKeyword());
  _consumeItem = RaceParam::Int(ConsumeItemKeyword());
}

bool DistanceChargingTrigger::IsOwnGimmick(const CharacterModel& charaModel) const {
  return _gimmick && _gimmick->PlayerId == charaModel.PlayerId;
}

void DistanceChargingTrigger::BeginCharging(const engine::GameObject& charaObj) {
  // Without this, the first step would also count the gap between the old position and the
  // character.
  _prevZ = charaObj.transform()->position().z;
}

void DistanceChargingTrigger::ChargeDistance(const engine::GameObject& charaObj, CharacterModel& charaModel) {
  const float z = charaObj.transform()->position().z;
  const float advance = z - _prevZ;
  transform()->Translate({0.0f, 0.0f, advance});
  _movingDistance += advance;
  // With a distance of 2, a total of 1.5 and an advance of 1.2 give 2.7: one charge, then back to
  // 0. Moving backward lowers the total.
  if (_movingDistance >= _consumeDistance) {
    charaModel.SetItemCount(charaModel.ItemCount() - _consumeItem);
    _movingDistance = 0.0f;
  }
  _prevZ = z;
}
