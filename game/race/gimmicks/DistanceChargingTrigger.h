#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "game/race/gimmicks/IGimmickTrigger.h"

// The shared part of the gimmicks that travel with their character and cost items by distance
// (the swim float, the tricycle, the pushed wall): while the owner is in the gimmick's state, the
// trigger object follows it forward, and every `_consumeDistance` units forward cost
// `_consumeItem` items. At most one charge is taken per step; the surplus distance is dropped,
// and the distance run so far carries over between visits.
class DistanceChargingTrigger : public IGimmickTrigger {
 public:
  void Init(Gimmick& gimmick) override;

  float _prevZ = 0;
  float _consumeDistance = 0;
  int32_t _consumeItem = 0;
  float _movingDistance = 0;
  engine::Ref<Gimmick> _gimmick;

 protected:
  DistanceChargingTrigger();
  // The parameter keywords of this gimmick's distance and items per charge.
  virtual const char* ConsumeDistanceKeyword() const = 0;
  virtual const char* ConsumeItemKeyword() const = 0;

  bool IsOwnGimmick(const CharacterModel& charaModel) const;
  // Admits the character: distance is counted from where it stands now.
  void BeginCharging(const engine::GameObject& charaObj);
  // One step of following the character and charging it.
  void ChargeDistance(const engine::GameObject& charaObj, CharacterModel& charaModel);
};
