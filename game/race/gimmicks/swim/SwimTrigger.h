#pragma once

#include "game/race/gimmicks/DistanceChargingTrigger.h"

// The water of a swimming stretch. A character with at least one item swims its own stretch;
// without items it walks through in whatever state it is in.
class SwimTrigger : public DistanceChargingTrigger {
 public:
  void Launch(engine::GameObject& charaObj, CharacterModel& charaModel) override;
  void Execution(engine::GameObject& charaObj, CharacterModel& charaModel) override;

 protected:
  const char* ConsumeDistanceKeyword() const override;
  const char* ConsumeItemKeyword() const override;
};
