#pragma once

#include "game/race/gimmicks/DistanceChargingTrigger.h"

// A tricycle: a character with enough items for a charge rides its own tricycle, which is put
// under it; a character with too few is sent back to free running, whoever's tricycle it is.
class TricycleTrigger : public DistanceChargingTrigger {
 public:
  void Launch(engine::GameObject& charaObj, CharacterModel& charaModel) override;
  void Execution(engine::GameObject& charaObj, CharacterModel& charaModel) override;

 protected:
  const char* ConsumeDistanceKeyword() const override;
  const char* ConsumeItemKeyword() const override;
};
