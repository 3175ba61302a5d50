/*
 * Maps a row of the gimmick table to an object, its id and name held here and its two version
 * texts in the base class.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/entity/CommonUnlockEntity.h"
#include "game/data/entity/EntityColumn.h"

// A gimmick template by name.
class GimmickEntity : public CommonUnlockEntity {
 public:
  static constexpr const char* TableName = "gimmick";
  static constexpr const char* EntityName = "GimmickEntity";

  int32_t Id = 0;
  std::string Name;

  // The columns in table order; field n holds column n.
  static const EntityColumns<GimmickEntity>& Columns() {
    // The version fields are the base's, so their pointers are cast to this class's member type,
    // which the variant holds.
    static const EntityColumns<GimmickEntity> columns = {
        {"id", &GimmickEntity::Id},
        {"name", &GimmickEntity::Name},
        {"version_ios", static_cast<std::string GimmickEntity::*>(&CommonUnlockEntity::VersionIOS)},
        {"version_android", static_cast<std::string GimmickEntity::*>(&CommonUnlockEntity::VersionAndroid)},
    };
    return columns;
  }
};
