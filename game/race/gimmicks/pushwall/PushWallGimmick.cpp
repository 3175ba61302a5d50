/*
 * Runs the base setup with the player id first, then paints the wall.
 */
#include "game/race/gimmicks/pushwall/PushWallGimmick.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

void PushWallGimmick::Init(int32_t playerId, int32_t fieldNum, const BgEntity& bgEntity) {
  Gimmick::Init(playerId, fieldNum, bgEntity);
  PaintWithOwnerColor(_wall.get());
}
