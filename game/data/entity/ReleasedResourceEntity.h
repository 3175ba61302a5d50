#pragma once

#include <cstdint>
#include <string>

#include "game/data/entity/EntityColumn.h"
#include "game/data/entity/ZorvEntityMaster.h"

// A resource version released for an app version.
class ReleasedResourceEntity : public ZorvEntityMaster {
 public:
  static constexpr const char* TableName = "released_resource";
  static constexpr const char* EntityName = "ReleasedResourceEntity";

  int32_t Id = 0;
  std::string AppVersion;
  std::string IOsResVersion;
  std::string AndroidResVersion;

  // The columns in table order; field n holds column n.
  static const EntityColumns<ReleasedResourceEntity>& Columns() {
    static const EntityColumns<ReleasedResourceEntity> columns = {
        {"id", &ReleasedResourceEntity::Id},
        {"app_version", &ReleasedResourceEntity::AppVersion},
        {"ios_res_version", &ReleasedResourceEntity::IOsResVersion},
        {"android_res_version", &ReleasedResourceEntity::AndroidResVersion},
    };
    return columns;
  }
};
