/*
 * Builds the download address of a master text and writes the cached player records back to the
 * database. The four writers are raw pointers that SetPlayerDAOs stores and this class does not
 * delete, so they must be set before a save and outlive it. SavePlayerData runs the four single
 * saves, each of which checks the writers itself and returns 1 without them.
 */
#include "game/data/ZorvDataManagerModel.h"

#include <algorithm>
#include <cctype>

#include "game/core/URL.h"
#include "game/data/PlayerDAO.h"
#include "game/util/ZorvUtil.h"

namespace {

// The search resumes after the inserted text, so a `to` that contains `from` is not expanded
// again. `from` must not be empty, because an empty pattern matches at every position and the loop
// would not end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string Lower(std::string text) {
  // std::tolower is undefined for negative values, hence the unsigned char parameter for bytes
  // above 127.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

std::string ZorvDataManagerModel::GetDownloadURL(DownloadTypes type) {
  const std::string& format = masterUrlFormat_ ? *masterUrlFormat_ : URL::MASTER_URL;
  // With the format "{0}/{1}" and MasterEnv "prd", this step gives "prd/{1}"; the next one fills
  // in the type.
  std::string url = ReplaceAll(format, "{0}", PlayerEntity.Value().MasterEnv);
  url = ReplaceAll(url, "{1}", Lower(DownloadTypeName(type)));
  ZorvDebug::Log(url);
  return ZorvUtil::GetTimeStampUrl(url);
}

void ZorvDataManagerModel::LogConversionError(const char* typeName, const std::string& error) {
  ZorvDebug::LogError(std::string("ConvertToEntity<T>関数実行中に例外が発生しました：") + typeName + "\n" + error);
}

void ZorvDataManagerModel::SetPlayerDAOs(PlayerDAO* player, PlayerDAO* analytics, PlayerDAO* skin, PlayerDAO* stage) {
  playerDAO_ = player;
  playerAnalyticsDAO_ = analytics;
  playerSkinDAO_ = skin;
  playerStageDAO_ = stage;
}

bool ZorvDataManagerModel::HasWriters() const {
  if (playerDAO_ != nullptr && playerAnalyticsDAO_ != nullptr && playerSkinDAO_ != nullptr &&
      playerStageDAO_ != nullptr) {
    return true;
  }
  ZorvDebug::LogError("[DB Error] player data cannot be saved before the player tables are set up");
  return false;
}

int ZorvDataManagerModel::SavePlayerData() {
  int result = SavePlayerEntity();
  // The results are merged with |=, which does not short-circuit, so a failed save does not stop
  // the later ones.
  result |= SavePlayerAnalytics();
  result |= SavePlayerSkinData();
  result |= SavePlayerStageData();
  return result;
}

int ZorvDataManagerModel::SavePlayerEntity() {
  if (!HasWriters()) return 1;
  return playerDAO_->UpdateDataByEntity(1, PlayerEntity.Value());
}

int ZorvDataManagerModel::SavePlayerAnalytics() {
  if (!HasWriters()) return 1;
  return playerAnalyticsDAO_->UpdateDataByEntity(1, PlayerAnalyticsEntity.Value());
}

int ZorvDataManagerModel::SavePlayerSkinData() {
  if (!HasWriters()) return 1;
  return playerSkinDAO_->UpdateDataByPlayerEntityList(PlayerSkinList, false);
}

int ZorvDataManagerModel::SavePlayerStageData() {
  if (!HasWriters()) return 1;
  return playerStageDAO_->UpdateDataByPlayerEntityList(PlayerClearStageList, false);
}

int ZorvDataManagerModel::ClearPlayerData() {
  if (!HasWriters()) return 1;
  return playerSkinDAO_->UpdateDataByPlayerEntityList(PlayerSkinList, true);
}
