#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/race/gimmicks/Gimmick.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

// A wall to punch through: its pieces wear the owner's colour.
class BreakWallGimmick : public Gimmick {
 public:
  std::vector<engine::Ref<engine::MeshRenderer>> _walls;

  void Init(int32_t playerId, int32_t fieldNum, const BgEntity& bgEntity) override;
};
