#pragma once

#include <cstdint>
#include <string>

#include "game/data/entity/EntityColumn.h"
#include "game/data/entity/ZorvEntityMaster.h"

// The advertising SDK identifiers of one keyword, per platform.
class SdkIdsEntity : public ZorvEntityMaster {
 public:
  static constexpr const char* TableName = "sdk_ids";
  static constexpr const char* EntityName = "SdkIdsEntity";

  int32_t Id = 0;
  std::string Keyword;
  std::string IOS;
  std::string Android;

  // The columns in table order; field n holds column n.
  static const EntityColumns<SdkIdsEntity>& Columns() {
    static const EntityColumns<SdkIdsEntity> columns = {
        {"id", &SdkIdsEntity::Id},
        {"keyword", &SdkIdsEntity::Keyword},
        {"ios", &SdkIdsEntity::IOS},
        {"android", &SdkIdsEntity::Android},
    };
    return columns;
  }
};
