#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/race/gimmicks/IGimmickTrigger.h"

// The vegetable of a vegetable gimmick (the trigger object itself): the owner with at least one
// item pulls it once, pays "vegetable_consume_item" and throws it; a character without items is
// sent back to free running.
class VegetableTrigger : public IGimmickTrigger {
 public:
  VegetableTrigger();

  void Init(Gimmick& gimmick) override;
  void Launch(engine::GameObject& charaObj, CharacterModel& charaModel) override;
  void Execution(engine::GameObject& charaObj, CharacterModel& charaModel) override;

  // Pulls the vegetable up, charges the character, throws the vegetable and removes it.
  engine::Routine HideCarrot(engine::Ref<engine::GameObject> charaObj, CharacterModel& charaModel);

  bool _isLauch = false;  // set once the vegetable has been pulled; never cleared
  int32_t _consumeItem = 0;

 private:
  // The gimmick the vegetable stands in: the Gimmick of its parent object.
  Gimmick* OwnerGimmick() const;
  void Throw();
};
