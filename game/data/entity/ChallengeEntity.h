#pragma once

#include <cstdint>
#include <string>

#include "game/data/entity/CommonUnlockEntity.h"
#include "game/data/entity/EntityColumn.h"

// A challenge section template by name.
class ChallengeEntity : public CommonUnlockEntity {
 public:
  static constexpr const char* TableName = "challenge";
  static constexpr const char* EntityName = "ChallengeEntity";

  int32_t Id = 0;
  std::string Name;

  // The columns in table order; field n holds column n.
  static const EntityColumns<ChallengeEntity>& Columns() {
    static const EntityColumns<ChallengeEntity> columns = {
        {"id", &ChallengeEntity::Id},
        {"name", &ChallengeEntity::Name},
        {"version_ios", static_cast<std::string ChallengeEntity::*>(&CommonUnlockEntity::VersionIOS)},
        {"version_android", static_cast<std::string ChallengeEntity::*>(&CommonUnlockEntity::VersionAndroid)},
    };
    return columns;
  }
};
