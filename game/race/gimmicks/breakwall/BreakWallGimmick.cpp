/*
 * Adds painted wall pieces to the common gimmick setup.
 */
#include "game/race/gimmicks/breakwall/BreakWallGimmick.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

void BreakWallGimmick::Init(int32_t playerId, int32_t fieldNum, const BgEntity& bgEntity) {
  // Must come first: it stores the PlayerId that selects the colour.
  Gimmick::Init(playerId, fieldNum, bgEntity);
  for (const auto& wall : _walls) PaintWithOwnerColor(wall.get());
}
