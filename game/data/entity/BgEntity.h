#pragma once

#include <cstdint>
#include <string>

#include "game/data/entity/CommonUnlockEntity.h"
#include "game/data/entity/EntityColumn.h"

// A background template by name.
class BgEntity : public CommonUnlockEntity {
 public:
  static constexpr const char* TableName = "bg";
  static constexpr const char* EntityName = "BgEntity";

  int32_t Id = 0;
  std::string Name;

  // The columns in table order; field n holds column n.
  static const EntityColumns<BgEntity>& Columns() {
    static const EntityColumns<BgEntity> columns = {
        {"id", &BgEntity::Id},
        {"name", &BgEntity::Name},
        {"version_ios", static_cast<std::string BgEntity::*>(&CommonUnlockEntity::VersionIOS)},
        {"version_android", static_cast<std::string BgEntity::*>(&CommonUnlockEntity::VersionAndroid)},
    };
    return columns;
  }
};
