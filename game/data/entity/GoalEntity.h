#pragma once

#include <cstdint>
#include <string>

#include "game/data/entity/CommonUnlockEntity.h"
#include "game/data/entity/EntityColumn.h"

// A goal template by name.
class GoalEntity : public CommonUnlockEntity {
 public:
  static constexpr const char* TableName = "goal";
  static constexpr const char* EntityName = "GoalEntity";

  int32_t Id = 0;
  std::string Name;

  // The columns in table order; field n holds column n.
  static const EntityColumns<GoalEntity>& Columns() {
    static const EntityColumns<GoalEntity> columns = {
        {"id", &GoalEntity::Id},
        {"name", &GoalEntity::Name},
        {"version_ios", static_cast<std::string GoalEntity::*>(&CommonUnlockEntity::VersionIOS)},
        {"version_android", static_cast<std::string GoalEntity::*>(&CommonUnlockEntity::VersionAndroid)},
    };
    return columns;
  }
};
