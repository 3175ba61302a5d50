#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/race/gimmicks/Gimmick.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

// A weight to lift: the weights wear the owner's colour.
class WeightGimmick : public Gimmick {
 public:
  std::vector<engine::Ref<engine::MeshRenderer>> _weights;

  void Init(int32_t playerId, int32_t fieldNum, const BgEntity& bgEntity) override;
};
