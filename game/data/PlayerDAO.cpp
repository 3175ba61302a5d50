/*
 * Describes the four player tables as column lists and writes records into them. A Define method
 * names the table and fills columnNameList_ and columnAttributeList_, which run in parallel.
 * CreateTable and InsertInitData use them with the defaults in place, and CreateInsertList then
 * cuts the defaults off for later writes. InitPlayerDAO keeps this order, since a table created
 * after the cut would have no defaults to seed its row from. Afterwards a single record goes
 * through WriteSingleRow and a list through WriteRows.
 */
#include "game/data/PlayerDAO.h"

namespace {

// The spaces at both ends matter: they part the type, the constraint and the value, and
// CreateInsertList searches for DEFAULT with a space on each side.
constexpr const char* kDefault = " NOT NULL DEFAULT ";

}  // namespace

// The default enters the column definition as SQL text, so "coin" with Integer and "0" becomes
// INTEGER NOT NULL DEFAULT 0. PrimaryKey ignores it.
void PlayerDAO::SetColumnInfo(const std::string& columnName, EAttributeType type, const std::string& defaultValue) {
  std::string attribute;
  switch (type) {
    case EAttributeType::PrimaryKey: attribute = "INTEGER PRIMARY KEY NOT NULL"; break;
    case EAttributeType::PrimaryKeyAutoincrement:
      attribute = "INTEGER PRIMARY KEY AUTOINCREMENT" + (kDefault + defaultValue);
      break;
    case EAttributeType::Integer: attribute = "INTEGER" + (kDefault + defaultValue); break;
    case EAttributeType::Real: attribute = "REAL" + (kDefault + defaultValue); break;
    case EAttributeType::Text: attribute = "TEXT" + (kDefault + defaultValue); break;
    default: attribute = kDefault + defaultValue; break;
  }
  columnNameList_.push_back(columnName);
  columnAttributeList_.push_back(std::move(attribute));
}

// Columns are only ever appended at the end of a list: older databases get them at the next
// start, filled with their defaults.
void PlayerDAO::DefinePlayerInfoColumns() {
  // Values are later paired with these names by position, so the order here must be that of the
  // record's field texts.
  SetTableName(PlayerEntity::TableName);
  SetColumnInfo("id", EAttributeType::PrimaryKey, "");
  // The inner quotes are part of the SQL: 0.0.0 is no valid number, so it has to be a string
  // literal. SQLite also takes a bare word in this place, such as Player below, as a string.
  SetColumnInfo("app_version", EAttributeType::Text, "'0.0.0'");
  SetColumnInfo("old_app_version", EAttributeType::Text, "'0.0.0'");
  SetColumnInfo("game_version", EAttributeType::Integer, "0");
  SetColumnInfo("current_resource_version", EAttributeType::Text, "0");
  SetColumnInfo("se_volume", EAttributeType::Real, "1");
  SetColumnInfo("bgm_volume", EAttributeType::Real, "1");
  SetColumnInfo("enable_review", EAttributeType::Integer, "0");
  SetColumnInfo("enable_noti", EAttributeType::Integer, "0");
  SetColumnInfo("enable_vibe", EAttributeType::Integer, "1");
  SetColumnInfo("key", EAttributeType::Integer, "0");
  SetColumnInfo("coin", EAttributeType::Integer, "0");
  SetColumnInfo("enable_light_mode", EAttributeType::Integer, "0");
  SetColumnInfo("enable_bg_movie", EAttributeType::Integer, "1");
  SetColumnInfo("is_first_review", EAttributeType::Integer, "1");
  SetColumnInfo("clear_count_for_review", EAttributeType::Integer, "0");
  SetColumnInfo("is_tutorial", EAttributeType::Integer, "1");
  SetColumnInfo("is_push_on_appealed", EAttributeType::Integer, "0");
  SetColumnInfo("last_ranking_loaded_at", EAttributeType::Integer, "0");
  SetColumnInfo("player_name", EAttributeType::Text, "Player");
  SetColumnInfo("is_agree_service_terms", EAttributeType::Integer, "0");
  SetColumnInfo("is_recived_cooperate_app_install_reward", EAttributeType::Integer, "0");
  SetColumnInfo("last_movie_ad_watched_at", EAttributeType::Integer, "0");
  SetColumnInfo("last_fullscreen_ad_watched_at", EAttributeType::Integer, "0");
  SetColumnInfo("master_env", EAttributeType::Text, "prd");
  SetColumnInfo("current_stage_num", EAttributeType::Integer, "1");
  SetColumnInfo("player_skin_id", EAttributeType::Integer, "1");
  SetColumnInfo("player_normal_skin_param_count", EAttributeType::Integer, "0");
  SetColumnInfo("player_item_id", EAttributeType::Integer, "1");
  SetColumnInfo("player_item_param_count", EAttributeType::Integer, "0");
  SetColumnInfo("game_started_at", EAttributeType::Integer, "0");
  SetColumnInfo("is_share_my_data", EAttributeType::Integer, "1");
  SetColumnInfo("enable_mark_my_items", EAttributeType::Integer, "0");
  SetColumnInfo("chest_open", EAttributeType::Integer, "0");
  SetColumnInfo("chest_keys", EAttributeType::Integer, "0");
  SetColumnInfo("chest_refills", EAttributeType::Integer, "0");
  SetColumnInfo("language", EAttributeType::Text, "''");
}

void PlayerDAO::DefinePlayerAnalyticsColumns() {
  SetTableName(PlayerAnalyticsEntity::TableName);
  SetColumnInfo("id", EAttributeType::PrimaryKey, "");
  SetColumnInfo("in_game_play_count", EAttributeType::Integer, "0");
  SetColumnInfo("out_game_start_up_count", EAttributeType::Integer, "0");
  SetColumnInfo("out_game_skin_unlock_count", EAttributeType::Integer, "0");
  SetColumnInfo("app_start_count", EAttributeType::Integer, "0");
}

// This table is seeded like the single-row ones, so a new one starts with a row of id 1 and
// skin_id 0.
void PlayerDAO::DefinePlayerSkinColumns() {
  SetTableName(PlayerSkinEntity::TableName);
  SetColumnInfo("id", EAttributeType::PrimaryKey, "");
  SetColumnInfo("skin_id", EAttributeType::Integer, "0");
}

void PlayerDAO::DefinePlayerClearStageColumns() {
  SetTableName(PlayerClearStageEntity::TableName);
  SetColumnInfo("id", EAttributeType::PrimaryKey, "");
  SetColumnInfo("order_id", EAttributeType::Integer, "0");
  SetColumnInfo("stage_id", EAttributeType::Integer, "0");
  SetColumnInfo("item_count", EAttributeType::Integer, "0");
  SetColumnInfo("clear_time", EAttributeType::Integer, "0");
}

int PlayerDAO::CreateTable() { return AbstructDAO::CreateTable(columnAttributeList_, columnNameList_); }

int PlayerDAO::InsertInitData() {
  // A failed question answers "no row" too; the insert then fails on the existing row or on
  // the unreadable file, and nothing is overwritten.
  if (HasAnyRow()) return 0;
  // Naming only id leaves the other columns to their defaults; a NOT NULL column without one would
  // make this insert fail.
  return InsertDataBySentence("id", "1");
}

void PlayerDAO::CreateInsertList() {
  for (auto& attribute : columnAttributeList_) {
    // INTEGER NOT NULL DEFAULT 0 becomes INTEGER NOT NULL, while a PrimaryKey attribute has no
    // default and stays whole. A second run finds nothing more to cut.
    const size_t cut = attribute.find(" DEFAULT ");
    if (cut != std::string::npos) attribute.erase(cut);
  }
  insertListsReady_ = true;
}

int PlayerDAO::WriteSingleRow(int id, const std::vector<std::string>& values) {
  // Becomes "id = ?, app_version = ?" and so on, one placeholder per column, so values must hold
  // as many texts in column order.
  std::string set;
  for (size_t i = 0; i < columnNameList_.size(); ++i) {
    if (i > 0) set += ", ";
    set += columnNameList_[i] + " = ?";
  }
  // An UPDATE that matches no row is a success for SQLite, so only the change count reveals a
  // missing row.
  int result = UpdateBySentence(set, "id = " + std::to_string(id), values);
  // A record whose row went missing is written as a new row rather than silently dropped.
  if (result == 0 && LastChanges() == 0) {
    std::vector<std::vector<std::string>> row;
    // InsertData takes one vector per column, so a single record becomes vectors of one text each.
    for (const auto& value : values) row.push_back({value});
    result = InsertData(InsertColumnAttributeList(), InsertColumnNameList(), row) == 0 ? 0 : 1;
  }
  if (result != 0) {
    LogWriteError();
    return 1;
  }
  return 0;
}

// values is ordered by column: values[c][r] is the text of column c in record r. Any failure is
// reduced to 1, and the cause is left to LastWriteFailure.
int PlayerDAO::WriteRows(const std::vector<std::vector<std::string>>& values, bool drop) {
  const int result = drop ? RebuildTable(InsertColumnAttributeList(), InsertColumnNameList(), values)
                          : (AbstructDAO::CreateTable(columnAttributeList_, columnNameList_) == 0
                                 ? InsertData(InsertColumnAttributeList(), InsertColumnNameList(), values)
                                 : 1);
  if (result != 0) {
    LogWriteError();
    return 1;
  }
  return 0;
}

std::string PlayerDAO::LastWriteFailure() const {
  const std::string& reason = Database().LastError();
  return reason.empty() ? "the database refused the write without a reason" : reason;
}

// Serves inserts and rebuilds as well, so the word UPDATE in the message does not tell which
// statement failed.
void PlayerDAO::LogWriteError() const {
  ZorvDebug::LogError("[DB Error] UPDATE of " + TableName() + " failed: " + LastWriteFailure());
}
