#pragma once

#include <cstdint>
#include <string>

#include "game/data/entity/EntityColumn.h"
#include "game/data/entity/ZorvEntityMaster.h"

// One section of a stage: the field and the gimmick that follows it.
class StageContentEntity : public ZorvEntityMaster {
 public:
  static constexpr const char* TableName = "stage_content";
  static constexpr const char* EntityName = "StageContentEntity";

  int32_t Id = 0;
  int32_t StageId = 0;
  int32_t FieldId = 0;
  int32_t GimmickId = 0;
  bool IsShowKey = false;

  // The columns in table order; field n holds column n.
  static const EntityColumns<StageContentEntity>& Columns() {
    static const EntityColumns<StageContentEntity> columns = {
        {"id", &StageContentEntity::Id},
        {"stage_id", &StageContentEntity::StageId},
        {"field_id", &StageContentEntity::FieldId},
        {"gimmick_id", &StageContentEntity::GimmickId},
        {"is_show_key", &StageContentEntity::IsShowKey},
    };
    return columns;
  }
};
