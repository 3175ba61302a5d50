/*
 * Holds one record of the "player_clear_stage" table; the model keeps these in a list and saves
 * them together, unlike the single-row player records.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/entity/EntityColumn.h"
#include "game/data/entity/ZorvPlayerEntityBase.h"

// The best result of one cleared stage order.
class PlayerClearStageEntity : public ZorvPlayerEntityBase {
 public:
  static constexpr const char* TableName = "player_clear_stage";
  static constexpr const char* EntityName = "PlayerClearStageEntity";

  // Zero is only the initial value. This table has many rows, so each record needs its own id,
  // which Index() reports.
  int32_t Id = 0;
  int32_t OrderId = 0;
  int32_t StageId = 0;
  int32_t ItemCount = 0;
  int32_t ClearTime = 0;

  int32_t Index() const override { return Id; }

  // The columns in table order; field n holds column n.
  static const EntityColumns<PlayerClearStageEntity>& Columns() {
    // The five fields are int32_t, so a NULL or text cell in one of these columns does not
    // convert.
    static const EntityColumns<PlayerClearStageEntity> columns = {
        {"id", &PlayerClearStageEntity::Id},
        {"order_id", &PlayerClearStageEntity::OrderId},
        {"stage_id", &PlayerClearStageEntity::StageId},
        {"item_count", &PlayerClearStageEntity::ItemCount},
        {"clear_time", &PlayerClearStageEntity::ClearTime},
    };
    return columns;
  }
};
