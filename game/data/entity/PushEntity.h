#pragma once

#include <cstdint>
#include <string>

#include "game/data/entity/EntityColumn.h"
#include "game/data/entity/ZorvEntityMaster.h"

// One local notification: when it fires and what it says.
class PushEntity : public ZorvEntityMaster {
 public:
  static constexpr const char* TableName = "push";
  static constexpr const char* EntityName = "PushEntity";

  int32_t Id = 0;
  int32_t Time = 0;
  std::string Title;
  std::string Desc;

  // The columns in table order; field n holds column n.
  static const EntityColumns<PushEntity>& Columns() {
    static const EntityColumns<PushEntity> columns = {
        {"id", &PushEntity::Id},
        {"time", &PushEntity::Time},
        {"title", &PushEntity::Title},
        {"desc", &PushEntity::Desc},
    };
    return columns;
  }
};
