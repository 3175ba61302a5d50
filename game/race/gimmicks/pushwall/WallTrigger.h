#pragma once

#include "game/race/gimmicks/DistanceChargingTrigger.h"

// A wall to push: a character with enough items for a charge pushes its own wall; one with too
// few (or none) is sent back to free running on every step it leans on the wall.
class WallTrigger : public DistanceChargingTrigger {
 public:
  void Launch(engine::GameObject& charaObj, CharacterModel& charaModel) override;
  void Execution(engine::GameObject& charaObj, CharacterModel& charaModel) override;

 protected:
  const char* ConsumeDistanceKeyword() const override;
  const char* ConsumeItemKeyword() const override;
};
