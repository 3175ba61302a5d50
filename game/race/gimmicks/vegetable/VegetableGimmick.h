#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/race/gimmicks/Gimmick.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

// A vegetable to pull out of the ground: its bed walls wear the owner's colour.
class VegetableGimmick : public Gimmick {
 public:
  std::vector<engine::Ref<engine::MeshRenderer>> _walls;

  void Init(int32_t playerId, int32_t fieldNum, const BgEntity& bgEntity) override;
};
