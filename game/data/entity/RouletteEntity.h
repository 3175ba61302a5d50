#pragma once

#include <cstdint>
#include <string>

#include "game/data/entity/EntityColumn.h"
#include "game/data/entity/ZorvEntityMaster.h"

// One cell of the challenge roulette: the items it adds or takes and its colour.
class RouletteEntity : public ZorvEntityMaster {
 public:
  static constexpr const char* TableName = "roulette";
  static constexpr const char* EntityName = "RouletteEntity";

  int32_t Id = 0;
  int32_t Count = 0;
  std::string Color;

  // The columns in table order; field n holds column n.
  static const EntityColumns<RouletteEntity>& Columns() {
    static const EntityColumns<RouletteEntity> columns = {
        {"id", &RouletteEntity::Id},
        {"count", &RouletteEntity::Count},
        {"color", &RouletteEntity::Color},
    };
    return columns;
  }
};
