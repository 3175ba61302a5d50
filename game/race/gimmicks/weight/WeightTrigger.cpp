#include "game/race/gimmicks/weight/WeightTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/routine/Wait.h"
#include "game/race/ItemShortage.h"
#include "game/race/RaceParam.h"
#include "game/race/character/CharacterModel.h"
#include "game/race/gimmicks/Gimmick.h"
#include "game/race/input/NPCInput.h"

WeightTrigger::WeightTrigger() { SkipFrameCallbacks(); }

void WeightTrigger::Init(Gimmick& gimmick) {
  _gimmick = &gimmick;
  _weightItemCount = RaceParam::Int("weight_item_count");
  _weightCheckTime = RaceParam::Float("weight_check_time");
}

void WeightTrigger::Launch(engine::GameObject& charaObj, CharacterModel& charaModel) {
  const bool own = _gimmick && _gimmick->PlayerId == charaModel.PlayerId;
  if (charaModel.ItemCount() < 1) {
    if (own) ItemShortage::Report(charaModel, _weightItemCount - charaModel.ItemCount());
    charaModel.TurnBack();
    return;
  }
  if (!own) return;
  // A rival sent back to collect may bump into the spot again before it has turned round; it
  // only tries the lift again once it carries the weight's count, or it would stand here for good.
  if (const auto* rivalInput = charaObj.GetComponent<NPCInput>();
      rivalInput && rivalInput->MaxItemCount >= _weightItemCount && charaModel.ItemCount() < _weightItemCount) {
    charaModel.TurnBack();
    return;
  }
  charaModel.EnterGimmick(GimmickType::Weight);
  StartRoutine(CheckWeight(&charaObj, charaModel));
}

void WeightTrigger::Execution(engine::GameObject& /*charaObj*/, CharacterModel& /*charaModel*/) {}

// The model belongs to the character's presenter, so it lives as long as charaObj does.
engine::Routine WeightTrigger::CheckWeight(engine::Ref<engine::GameObject> charaObj, CharacterModel& charaModel) {
  co_await engine::Wait::Seconds(_weightCheckTime);
  if (!charaObj) co_return;
  auto* rivalInput = charaObj->GetComponent<NPCInput>();
  if (charaModel.ItemCount() < _weightItemCount) {
    ItemShortage::Report(charaModel, _weightItemCount - charaModel.ItemCount());
    // Too weak: a rival goes back to collect up to the weight's count before it tries again.
    if (rivalInput) rivalInput->SetMaxItemCount(_weightItemCount);
    charaModel.TurnBack();
    co_return;
  }
  if (rivalInput) {
    rivalInput->ResetItemCount();
    charaModel.RunOn();
  } else {
    charaModel.LeaveGimmick();
  }
  // The weight is the trigger's parent; lifting it takes the trigger away with it.
  if (engine::Transform* weight = transform()->parent()) weight->gameObject()->SetActive(false);
}
