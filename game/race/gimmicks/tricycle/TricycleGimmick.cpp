/*
 * Runs the base setup with the player id first, then paints the tricycle.
 */
#include "game/race/gimmicks/tricycle/TricycleGimmick.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

void TricycleGimmick::Init(int32_t playerId, int32_t fieldNum, const BgEntity& bgEntity) {
  Gimmick::Init(playerId, fieldNum, bgEntity);
  PaintWithOwnerColor(_tricycle.get());
}
