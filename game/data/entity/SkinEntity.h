/*
 * Maps a row of the skin table to an object. The two version texts live in the base class, so they
 * are not among the fields here yet still have entries in the column list.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/entity/CommonUnlockEntity.h"
#include "game/data/entity/EntityColumn.h"

// A character, item or special skin the player can own.
class SkinEntity : public CommonUnlockEntity {
 public:
  static constexpr const char* TableName = "skin";
  static constexpr const char* EntityName = "SkinEntity";

  int32_t Id = 0;
  std::string Name;
  ::SkinType SkinType = ::SkinType::None;
  int32_t SortOrder = 0;
  int32_t ReleaseOrder = 0;
  int32_t Coin = 0;

  // The columns in table order; field n holds column n.
  static const EntityColumns<SkinEntity>& Columns() {
    // Inside the class SkinType means the field, so its entry is a member pointer; it takes the
    // variant's enumeration alternative, read by value.
    static const EntityColumns<SkinEntity> columns = {
        {"id", &SkinEntity::Id},
        {"name", &SkinEntity::Name},
        {"skin_type", &SkinEntity::SkinType},
        {"sort_order", &SkinEntity::SortOrder},
        {"release_order", &SkinEntity::ReleaseOrder},
        {"coin", &SkinEntity::Coin},
        {"version_ios", static_cast<std::string SkinEntity::*>(&CommonUnlockEntity::VersionIOS)},
        {"version_android", static_cast<std::string SkinEntity::*>(&CommonUnlockEntity::VersionAndroid)},
    };
    return columns;
  }
};
