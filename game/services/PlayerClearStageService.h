#pragma once

#include <cstdint>
#include <optional>

#include "game/data/entity/PlayerClearStageEntity.h"

// The player's clear records: per cleared order, the stage played, the best item count and the
// best clear time. Each change rewrites the clear-stage table at once.
// Owned by the game manager; reached through Service::PlayerClearStage() at the point of use.
class PlayerClearStageService {
 public:
  // Records the first clear of an order; an order that has a record keeps it unchanged.
  void CreatePlayerClearStage(int32_t orderId, int32_t stageId, int32_t itemCount, int32_t clearTime);
  // Keeps the better item count and time of an existing record; no record, no change.
  void UpdateClearStage(int32_t orderId, int32_t stageId, int32_t itemCount, int32_t clearTime);
  std::optional<PlayerClearStageEntity> GetPlayerStageEntity(int32_t orderId) const;
  // For a player whose progress predates clear records: one made-up record for every order
  // below the current stage number.
  void CreateOldClearStageDatas();
};
