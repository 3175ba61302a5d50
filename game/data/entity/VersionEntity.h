#pragma once

#include <cstdint>
#include <string>

#include "game/data/entity/EntityColumn.h"
#include "game/data/entity/ZorvEntityMaster.h"

// The version master row: the game master version and the minimum app versions.
class VersionEntity : public ZorvEntityMaster {
 public:
  static constexpr const char* TableName = "version_info";
  static constexpr const char* EntityName = "VersionEntity";

  int32_t Id = 0;
  int32_t GameVersion = 0;
  std::string MinVersionIos;
  std::string MinVersionAndroid;
  std::string ForceUpdateLinkIos;
  std::string ForceUpdateLinkAndroid;
  int32_t EveryTimeUpdate = 0;

  // The columns in table order; field n holds column n.
  static const EntityColumns<VersionEntity>& Columns() {
    static const EntityColumns<VersionEntity> columns = {
        {"id", &VersionEntity::Id},
        {"game_version", &VersionEntity::GameVersion},
        {"min_version_ios", &VersionEntity::MinVersionIos},
        {"min_version_android", &VersionEntity::MinVersionAndroid},
        {"force_update_link_ios", &VersionEntity::ForceUpdateLinkIos},
        {"force_update_link_android", &VersionEntity::ForceUpdateLinkAndroid},
        {"every_time_update", &VersionEntity::EveryTimeUpdate},
    };
    return columns;
  }
};
