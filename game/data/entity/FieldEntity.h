#pragma once

#include <cstdint>
#include <string>

#include "game/data/entity/CommonUnlockEntity.h"
#include "game/data/entity/EntityColumn.h"

// A course field template by name.
class FieldEntity : public CommonUnlockEntity {
 public:
  static constexpr const char* TableName = "field";
  static constexpr const char* EntityName = "FieldEntity";

  int32_t Id = 0;
  std::string Name;

  // The columns in table order; field n holds column n.
  static const EntityColumns<FieldEntity>& Columns() {
    static const EntityColumns<FieldEntity> columns = {
        {"id", &FieldEntity::Id},
        {"name", &FieldEntity::Name},
        {"version_ios", static_cast<std::string FieldEntity::*>(&CommonUnlockEntity::VersionIOS)},
        {"version_android", static_cast<std::string FieldEntity::*>(&CommonUnlockEntity::VersionAndroid)},
    };
    return columns;
  }
};
