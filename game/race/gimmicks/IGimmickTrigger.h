#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}
class CharacterModel;
class Gimmick;

// A trigger volume of a gimmick. The character collider calls Launch when the character's
// collider enters it and Execution on every physics step of the overlap; the trigger decides
// whether the character takes the gimmick on, moves the gimmick along, charges items, or runs a
// short timed routine and then lets the character go, and changes the character's state through
// the model's operations (EnterGimmick, TurnBack, LeaveGimmick, RunOn).
class IGimmickTrigger : public engine::Behaviour {
 public:
  // Once, from the owning gimmick's Init.
  virtual void Init(Gimmick& gimmick) = 0;
  virtual void Launch(engine::GameObject& charaObj, CharacterModel& charaModel) = 0;
  virtual void Execution(engine::GameObject& charaObj, CharacterModel& charaModel) = 0;
  // The owner has passed the gimmick's end: the trigger's own object is deactivated.
  virtual void Hide();

 protected:
  IGimmickTrigger() = default;
};
