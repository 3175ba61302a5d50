/*
 * Has the weight meshes painted in the owner's colour, after the base class has been initialised.
 */
#include "game/race/gimmicks/weight/WeightGimmick.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

void WeightGimmick::Init(int32_t playerId, int32_t fieldNum, const BgEntity& bgEntity) {
  Gimmick::Init(playerId, fieldNum, bgEntity);
  for (const auto& weight : _weights) PaintWithOwnerColor(weight.get());
}
