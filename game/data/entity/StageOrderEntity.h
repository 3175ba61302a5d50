#pragma once

#include <cstdint>
#include <string>

#include "game/data/entity/EntityColumn.h"
#include "game/data/entity/ZorvEntityMaster.h"

// One step of the sequence of stages the player plays, with its rewards.
class StageOrderEntity : public ZorvEntityMaster {
 public:
  static constexpr const char* TableName = "stage_order";
  static constexpr const char* EntityName = "StageOrderEntity";

  int32_t Id = 0;
  int32_t Coin = 0;
  int32_t NormalSkinParameter = 0;
  int32_t ItemParameter = 0;
  bool IsShowAds = false;
  int32_t StageId = 0;

  // The columns in table order; field n holds column n.
  static const EntityColumns<StageOrderEntity>& Columns() {
    static const EntityColumns<StageOrderEntity> columns = {
        {"id", &StageOrderEntity::Id},
        {"coin", &StageOrderEntity::Coin},
        {"normal_skin_parameter", &StageOrderEntity::NormalSkinParameter},
        {"item_parameter", &StageOrderEntity::ItemParameter},
        {"is_show_ads", &StageOrderEntity::IsShowAds},
        {"stage_id", &StageOrderEntity::StageId},
    };
    return columns;
  }
};
