#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/race/gimmicks/IGimmickTrigger.h"

// The lifting spot of a weight gimmick. The owner steps in and tries; after "weight_check_time"
// seconds the lift is judged against "weight_item_count" items (none are spent). A rival that
// fails raises its item target to that count before it comes back; one that passes gets its own
// target back and runs on; until it carries that target, running into the spot again sends it
// straight back to collect. The weight stays until it is lifted.
class WeightTrigger : public IGimmickTrigger {
 public:
  WeightTrigger();

  void Init(Gimmick& gimmick) override;
  void Launch(engine::GameObject& charaObj, CharacterModel& charaModel) override;
  void Execution(engine::GameObject& charaObj, CharacterModel& charaModel) override;

  engine::Routine CheckWeight(engine::Ref<engine::GameObject> charaObj, CharacterModel& charaModel);

  int32_t _weightItemCount = 0;
  float _weightCheckTime = 0;
  engine::Ref<Gimmick> _gimmick;
};
