#pragma once

#include <cstdint>
#include <string>

#include "game/data/entity/EntityColumn.h"
#include "game/data/entity/ZorvEntityMaster.h"

// A country of the road map.
class CountryEntity : public ZorvEntityMaster {
 public:
  static constexpr const char* TableName = "country";
  static constexpr const char* EntityName = "CountryEntity";

  int32_t Id = 0;
  std::string Name;

  // The columns in table order; field n holds column n.
  static const EntityColumns<CountryEntity>& Columns() {
    static const EntityColumns<CountryEntity> columns = {
        {"id", &CountryEntity::Id},
        {"name", &CountryEntity::Name},
    };
    return columns;
  }
};
