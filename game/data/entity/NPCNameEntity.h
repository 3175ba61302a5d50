#pragma once

#include <cstdint>
#include <string>

#include "game/data/entity/EntityColumn.h"
#include "game/data/entity/ZorvEntityMaster.h"

// A name shown over a rival.
class NPCNameEntity : public ZorvEntityMaster {
 public:
  static constexpr const char* TableName = "npc_name";
  static constexpr const char* EntityName = "NPCNameEntity";

  int32_t Id = 0;
  std::string Name;

  // The columns in table order; field n holds column n.
  static const EntityColumns<NPCNameEntity>& Columns() {
    static const EntityColumns<NPCNameEntity> columns = {
        {"id", &NPCNameEntity::Id},
        {"name", &NPCNameEntity::Name},
    };
    return columns;
  }
};
