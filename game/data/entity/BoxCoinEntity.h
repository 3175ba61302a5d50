#pragma once

#include <cstdint>
#include <string>

#include "game/data/entity/EntityColumn.h"
#include "game/data/entity/ZorvEntityMaster.h"

// The coins one treasure box can hold.
class BoxCoinEntity : public ZorvEntityMaster {
 public:
  static constexpr const char* TableName = "box_coin";
  static constexpr const char* EntityName = "BoxCoinEntity";

  int32_t Id = 0;
  int32_t Coin = 0;

  // The columns in table order; field n holds column n.
  static const EntityColumns<BoxCoinEntity>& Columns() {
    static const EntityColumns<BoxCoinEntity> columns = {
        {"id", &BoxCoinEntity::Id},
        {"coin", &BoxCoinEntity::Coin},
    };
    return columns;
  }
};
