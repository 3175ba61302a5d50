#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/race/gimmicks/Gimmick.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

// A tricycle ride: the tricycle wears the owner's colour.
class TricycleGimmick : public Gimmick {
 public:
  engine::Ref<engine::MeshRenderer> _tricycle;

  void Init(int32_t playerId, int32_t fieldNum, const BgEntity& bgEntity) override;
};
