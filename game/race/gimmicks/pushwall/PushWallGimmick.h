#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/race/gimmicks/Gimmick.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

// A wall to push down the lane: the wall wears the owner's colour.
class PushWallGimmick : public Gimmick {
 public:
  engine::Ref<engine::GameObject> _wall;  // the wall that is pushed

  void Init(int32_t playerId, int32_t fieldNum, const BgEntity& bgEntity) override;
};
