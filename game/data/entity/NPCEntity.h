/*
 * Describes one row of the "npc" table as plain numbers, with the column list tying each cell to
 * its field.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/entity/EntityColumn.h"
#include "game/data/entity/ZorvEntityMaster.h"

// The tuning of one rival.
class NPCEntity : public ZorvEntityMaster {
 public:
  static constexpr const char* TableName = "npc";
  static constexpr const char* EntityName = "NPCEntity";

  int32_t Id = 0;
  int32_t MinItemCount = 0;
  int32_t MaxItemCount = 0;
  int32_t OverItemCount = 0;
  float MoveTimeSpan = 0;
  float MoveSpeed = 0;
  float GetItemRate = 0;

  // The columns in table order; field n holds column n.
  static const EntityColumns<NPCEntity>& Columns() {
    // The member type selects how a cell is read: the id and the three counts need INTEGER cells,
    // while the last three fields accept any number. Changing a field's type therefore changes
    // which rows convert.
    static const EntityColumns<NPCEntity> columns = {
        {"id", &NPCEntity::Id},
        {"min_item_count", &NPCEntity::MinItemCount},
        {"max_item_count", &NPCEntity::MaxItemCount},
        {"over_item_count", &NPCEntity::OverItemCount},
        {"move_time_span", &NPCEntity::MoveTimeSpan},
        {"move_speed", &NPCEntity::MoveSpeed},
        {"get_item_rate", &NPCEntity::GetItemRate},
    };
    return columns;
  }
};
