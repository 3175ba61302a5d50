/*
 * Holds the saved state of the player as plain fields and binds each to a column of player_info.
 * The member initializers are what an object has until a row or a caller sets it, so they also
 * describe a new player: tutorial on, stage 1, no coins or keys. Code that handles rows can walk
 * the list from Columns() and reach a field through its member pointer without naming it, and the
 * field's C++ type picks how the cell is read.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/entity/EntityColumn.h"
#include "game/data/entity/ZorvPlayerEntityBase.h"

// The player record: wallet, settings and progress (one row, id 1).
class PlayerEntity : public ZorvPlayerEntityBase {
 public:
  static constexpr const char* TableName = "player_info";
  static constexpr const char* EntityName = "PlayerEntity";

  // Starts at 1, so a default-made object already carries the id of the table's single row.
  int32_t Id = 1;
  std::string AppVersion = "0.0.0";
  std::string OldAppVersion = "0.0.0";
  int32_t GameVersion = 0;
  std::string CurrentResourceVersion = "0";
  float SeVolume = 1;
  float BgmVolume = 1;
  bool EnableReview = false;
  bool EnableNoti = false;
  bool EnableVibe = true;
  int32_t Key = 0;
  int32_t Coin = 0;
  bool EnableLightMode = false;
  bool EnableBgMovie = true;
  bool IsFirstReview = true;
  int32_t ClearCountForReview = 0;
  bool IsTutorial = true;
  bool IsPushOnAppealed = false;
  int64_t LastRankingLoadedAt = 0;
  std::string PlayerName = "Player";
  bool IsAgreeServiceTerms = false;
  // The column text below has the same spelling. The field can be renamed along with its entry,
  // but the text names a stored column and has to match the table.
  bool IsRecivedCooperateAppInstallReward = false;
  int64_t LastMovieAdWatchedAt = 0;
  int64_t LastFullScreenAdWatchedAt = 0;
  std::string MasterEnv = "prd";
  // Starts at 1, as the skin and item ids below do, while the two parameter counts start at 0.
  int32_t CurrentStageNum = 1;
  int32_t PlayerSkinId = 1;
  int32_t PlayerNormalSkinParamCount = 0;
  int32_t PlayerItemId = 1;
  int32_t PlayerItemParamCount = 0;
  int64_t GameStartedAt = 0;
  bool IsShareMyData = true;
  bool EnableMarkMyItems = false;
  // A treasure chest opened and not yet finished: the keys it has left and the refills it has
  // had, so that a game stopped with it open opens it again as it was.
  bool ChestOpen = false;
  int32_t ChestKeys = 0;
  int32_t ChestRefills = 0;
  // The language the player reads ("en", "zh_CN"); empty until the first start sets it.
  std::string Language;

  int32_t Index() const override { return Id; }

  // The columns in table order; field n holds column n.
  static const EntityColumns<PlayerEntity>& Columns() {
    // Built once, on the first call, and shared by all callers; it holds member pointers, not
    // values, so one list serves any object. A new field needs its entry at the position of its
    // column: counting from 0, se_volume is 5 and bgm_volume 6. Swapping those two would still
    // compile, since both are floats, but would break the order.
    static const EntityColumns<PlayerEntity> columns = {
        {"id", &PlayerEntity::Id},
        {"app_version", &PlayerEntity::AppVersion},
        {"old_app_version", &PlayerEntity::OldAppVersion},
        {"game_version", &PlayerEntity::GameVersion},
        {"current_resource_version", &PlayerEntity::CurrentResourceVersion},
        {"se_volume", &PlayerEntity::SeVolume},
        {"bgm_volume", &PlayerEntity::BgmVolume},
        {"enable_review", &PlayerEntity::EnableReview},
        {"enable_noti", &PlayerEntity::EnableNoti},
        {"enable_vibe", &PlayerEntity::EnableVibe},
        {"key", &PlayerEntity::Key},
        {"coin", &PlayerEntity::Coin},
        {"enable_light_mode", &PlayerEntity::EnableLightMode},
        {"enable_bg_movie", &PlayerEntity::EnableBgMovie},
        {"is_first_review", &PlayerEntity::IsFirstReview},
        {"clear_count_for_review", &PlayerEntity::ClearCountForReview},
        {"is_tutorial", &PlayerEntity::IsTutorial},
        {"is_push_on_appealed", &PlayerEntity::IsPushOnAppealed},
        {"last_ranking_loaded_at", &PlayerEntity::LastRankingLoadedAt},
        {"player_name", &PlayerEntity::PlayerName},
        {"is_agree_service_terms", &PlayerEntity::IsAgreeServiceTerms},
        {"is_recived_cooperate_app_install_reward", &PlayerEntity::IsRecivedCooperateAppInstallReward},
        {"last_movie_ad_watched_at", &PlayerEntity::LastMovieAdWatchedAt},
        {"last_fullscreen_ad_watched_at", &PlayerEntity::LastFullScreenAdWatchedAt},
        {"master_env", &PlayerEntity::MasterEnv},
        {"current_stage_num", &PlayerEntity::CurrentStageNum},
        {"player_skin_id", &PlayerEntity::PlayerSkinId},
        {"player_normal_skin_param_count", &PlayerEntity::PlayerNormalSkinParamCount},
        {"player_item_id", &PlayerEntity::PlayerItemId},
        {"player_item_param_count", &PlayerEntity::PlayerItemParamCount},
        {"game_started_at", &PlayerEntity::GameStartedAt},
        {"is_share_my_data", &PlayerEntity::IsShareMyData},
        {"enable_mark_my_items", &PlayerEntity::EnableMarkMyItems},
        {"chest_open", &PlayerEntity::ChestOpen},
        {"chest_keys", &PlayerEntity::ChestKeys},
        {"chest_refills", &PlayerEntity::ChestRefills},
        {"language", &PlayerEntity::Language},
    };
    return columns;
  }
};
