#pragma once

#include <cstdint>
#include <string>

#include "game/data/entity/EntityColumn.h"
#include "game/data/entity/ZorvEntityMaster.h"

// One tuning number of the game, looked up by keyword.
class ParameterEntity : public ZorvEntityMaster {
 public:
  static constexpr const char* TableName = "parameter";
  static constexpr const char* EntityName = "ParameterEntity";

  int32_t Id = 0;
  std::string Keyword;
  float Number = 0;

  // The columns in table order; field n holds column n.
  static const EntityColumns<ParameterEntity>& Columns() {
    static const EntityColumns<ParameterEntity> columns = {
        {"id", &ParameterEntity::Id},
        {"keyword", &ParameterEntity::Keyword},
        {"number", &ParameterEntity::Number},
    };
    return columns;
  }
};
