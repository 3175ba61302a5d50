/*
 * After the base setup, paints the inherited Start object and then each side wall in the owner's
 * colour.
 */
#include "game/race/gimmicks/swim/SwimGimmick.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

void SwimGimmick::Init(int32_t playerId, int32_t fieldNum, const BgEntity& bgEntity) {
  Gimmick::Init(playerId, fieldNum, bgEntity);
  PaintWithOwnerColor(Start.get());
  for (const auto& wall : _walls) PaintWithOwnerColor(wall.get());
}
