#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/race/gimmicks/IGimmickTrigger.h"

namespace engine {
class Animator;
class Collider;
class MeshRenderer;
}  // namespace engine

// A wall to punch through. The owner with at least "break_wall_cost" items breaks it once (its
// "Break" animation plays, its pieces stop blocking and fade out) and pays the cost; a character
// with too few is sent back to free running.
class BreakWallTrigger : public IGimmickTrigger {
 public:
  BreakWallTrigger();

  void Init(Gimmick& gimmick) override;
  void Launch(engine::GameObject& charaObj, CharacterModel& charaModel) override;
  void Execution(engine::GameObject& charaObj, CharacterModel& charaModel) override;

  engine::Routine BreakWall(engine::Ref<engine::GameObject> charaObj, CharacterModel& charaModel);

  bool isLauch = false;  // set once the wall has been broken; never cleared
  int32_t _breakWallCost = 0;
  engine::Ref<Gimmick> _gimmick;
  engine::Ref<engine::Animator> _animator;
  std::vector<engine::Ref<engine::MeshRenderer>> _renderers;  // the wall's pieces
  std::vector<engine::Ref<engine::Collider>> _colliders;      // what stops a character

 private:
  bool IsOwnGimmick(const CharacterModel& charaModel) const;
};
