/*
 * Holds the play counters as one record and maps them to the "player_analytics" table;
 * ZorvDataManagerModel caches it and writes it back.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/entity/EntityColumn.h"
#include "game/data/entity/ZorvPlayerEntityBase.h"

// The player's play counters (one row, id 1).
class PlayerAnalyticsEntity : public ZorvPlayerEntityBase {
 public:
  static constexpr const char* TableName = "player_analytics";
  static constexpr const char* EntityName = "PlayerAnalyticsEntity";

  // Starts at 1 because SavePlayerAnalytics updates the row with id 1, so a default record already
  // carries the matching id.
  int32_t Id = 1;
  int32_t InGamePlayCount = 0;
  int32_t OutGameStartUpCount = 0;
  int32_t OutGameSkinUnlockCount = 0;
  int32_t AppStartCount = 0;

  int32_t Index() const override { return Id; }

  // The columns in table order; field n holds column n.
  static const EntityColumns<PlayerAnalyticsEntity>& Columns() {
    // A new counter needs both a field and an entry here, at the position its column has in the
    // table.
    static const EntityColumns<PlayerAnalyticsEntity> columns = {
        {"id", &PlayerAnalyticsEntity::Id},
        {"in_game_play_count", &PlayerAnalyticsEntity::InGamePlayCount},
        {"out_game_start_up_count", &PlayerAnalyticsEntity::OutGameStartUpCount},
        {"out_game_skin_unlock_count", &PlayerAnalyticsEntity::OutGameSkinUnlockCount},
        {"app_start_count", &PlayerAnalyticsEntity::AppStartCount},
    };
    return columns;
  }
};
