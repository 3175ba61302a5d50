/*
 * Describes the stage table as plain data: fields that start at zero or empty, and one list that
 * pairs column names with pointers to those fields. The two version columns are inherited, so
 * their entries point into the base class. A new column needs both a field and an entry at the
 * same position in the list.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/entity/CommonUnlockEntity.h"
#include "game/data/entity/EntityColumn.h"

// One stage: its background, country, rank thresholds, rivals, reward and goal.
class StageEntity : public CommonUnlockEntity {
 public:
  static constexpr const char* TableName = "stage";
  static constexpr const char* EntityName = "StageEntity";

  int32_t Id = 0;
  int32_t BgId = 0;
  int32_t CountryId = 0;
  int32_t BronzeItemCount = 0;
  int32_t SilverItemCount = 0;
  int32_t GoldItemCount = 0;
  int32_t BronzeClearTime = 0;
  int32_t SilverClearTime = 0;
  int32_t GoldClearTime = 0;
  // InGameModel passes this to StageLanes::Parse and makes one lane per parsed id, left to right;
  // the id equal to StageLanes::UserId marks the user's lane.
  std::string NpcIds;
  int32_t RewardItemCount = 0;
  int32_t ChallengeId = 0;
  int32_t GoalId = 0;

  // The columns in table order; field n holds column n.
  static const EntityColumns<StageEntity>& Columns() {
    // Built on the first call and shared by later ones. A pointer to a base member has the base's
    // type, so the version entries are cast to match the std::string fields declared here.
    static const EntityColumns<StageEntity> columns = {
        {"id", &StageEntity::Id},
        {"bg_id", &StageEntity::BgId},
        {"country_id", &StageEntity::CountryId},
        {"bronze_item_count", &StageEntity::BronzeItemCount},
        {"silver_item_count", &StageEntity::SilverItemCount},
        {"gold_item_count", &StageEntity::GoldItemCount},
        {"bronze_clear_time", &StageEntity::BronzeClearTime},
        {"silver_clear_time", &StageEntity::SilverClearTime},
        {"gold_clear_time", &StageEntity::GoldClearTime},
        {"npc_ids", &StageEntity::NpcIds},
        {"reward_item_count", &StageEntity::RewardItemCount},
        {"challenge_id", &StageEntity::ChallengeId},
        {"goal_id", &StageEntity::GoalId},
        {"version_ios", static_cast<std::string StageEntity::*>(&CommonUnlockEntity::VersionIOS)},
        {"version_android", static_cast<std::string StageEntity::*>(&CommonUnlockEntity::VersionAndroid)},
    };
    return columns;
  }
};
