#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/race/gimmicks/Gimmick.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

// A swimming stretch: the float (the start) and the pool's walls wear the owner's colour.
class SwimGimmick : public Gimmick {
 public:
  std::vector<engine::Ref<engine::GameObject>> _walls;  // the pool's side walls

  void Init(int32_t playerId, int32_t fieldNum, const BgEntity& bgEntity) override;
};
