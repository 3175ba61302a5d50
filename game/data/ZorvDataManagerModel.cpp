#include "game/data/ZorvDataManagerModel.h"

#include <algorithm>
#include <cctype>

#include "game/core/URL.h"
#include "game/data/EncryptedDatabase.h"
#include "game/data/Entities.h"
#include "game/data/PlayerDAO.h"
#include "game/data/SqlCipher.h"
#include "game/util/ZorvUtil.h"

ZorvDataManagerModel::ZorvDataManagerModel() { SkipFrameCallbacks(); }
ZorvDataManagerModel::~ZorvDataManagerModel() = default;

namespace {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

std::string ZorvDataManagerModel::GetDownloadURL(DownloadTypes type) {
  const std::string& format = masterUrlFormat_ ? *masterUrlFormat_ : URL::MASTER_URL;
  std::string url = ReplaceAll(format, "{0}", PlayerEntity.Value().MasterEnv);
  url = ReplaceAll(url, "{1}", Lower(DownloadTypeName(type)));
  ZorvDebug::Log(url);
  return ZorvUtil::GetTimeStampUrl(url);
}

void ZorvDataManagerModel::LogConversionError(const char* typeName, const std::string& error) {
  ZorvDebug::LogError(std::string("ConvertToEntity<T>: converting to ") + typeName + " failed: " + error);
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
  return Save(kPendingPlayer | kPendingAnalytics | kPendingSkins | kPendingStages);
}

int ZorvDataManagerModel::SavePlayerEntity() { return Save(kPendingPlayer); }

int ZorvDataManagerModel::SavePlayerAnalytics() { return Save(kPendingAnalytics); }

int ZorvDataManagerModel::SavePlayerSkinData() { return Save(kPendingSkins); }

int ZorvDataManagerModel::SavePlayerStageData() { return Save(kPendingStages); }

int ZorvDataManagerModel::ClearPlayerData() { return Save(kPendingSkinRebuild); }

int ZorvDataManagerModel::Save(unsigned writes) {
  if (!HasWriters()) return 1;
  pendingWrites_ |= writes;
  if (holdingSaves_) return 0;
  std::optional<SaveFailure> firstFailure;
  for (const PendingWrite write :
       {kPendingPlayer, kPendingAnalytics, kPendingSkinRebuild, kPendingSkins, kPendingStages}) {
    if ((pendingWrites_ & write) == 0) continue;
    // A skin rebuild still due writes the whole list when it succeeds.
    if (write == kPendingSkins && (pendingWrites_ & kPendingSkinRebuild) != 0) continue;
    if (auto failure = Write(write)) {
      if (!firstFailure) firstFailure = std::move(failure);
      continue;
    }
    pendingWrites_ &= ~static_cast<unsigned>(write);
    // A rebuilt skin table holds the whole list.
    if (write == kPendingSkinRebuild) pendingWrites_ &= ~static_cast<unsigned>(kPendingSkins);
  }
  if (firstFailure) {
    ReportSaveFailure(*firstFailure);
    return 1;
  }
  NoteSavesSucceeded();
  return 0;
}

int ZorvDataManagerModel::SaveAsOne(const std::function<void()>& changes) {
  // Inside another SaveAsOne the changes join the outer transaction, written when it ends.
  const bool nested = holdingSaves_;
  {
    holdingSaves_ = true;
    struct Release {
      bool& holding;
      bool before;
      ~Release() { holding = before; }
    } release{holdingSaves_, nested};
    changes();
  }
  if (nested) return 0;
  if (!HasWriters()) return 1;
  const unsigned due = pendingWrites_;
  if (due == 0) return 0;
  EncryptedDatabase& database = playerDAO_->Database();
  // A connection per operation cannot carry a transaction: each table is then committed alone.
  if (database.BeginBatch() != SQLITE_OK) return Save(0);
  const int saved = Save(0);
  // A table that could not be written takes the others back with it: never half of the changes.
  const int committed = database.EndBatch(saved == 0);
  if (saved == 0 && committed == SQLITE_OK) return 0;
  pendingWrites_ |= due;
  // What the lists' tables hold is no longer known: their next save writes every row.
  if (due & (kPendingSkins | kPendingSkinRebuild)) PlayerSkinList.ForgetSaved();
  if (due & kPendingStages) PlayerClearStageList.ForgetSaved();
  if (saved == 0) ReportSaveFailure({"", committed, DescribeSqliteFailure(database.Handle(), committed)});
  return 1;
}

std::optional<SaveFailure> ZorvDataManagerModel::Write(PendingWrite write) {
  PlayerDAO* writer = nullptr;
  int result = 0;
  switch (write) {
    case kPendingPlayer:
      writer = playerDAO_;
      result = writer->UpdateDataByEntity(1, PlayerEntity.Value());
      break;
    case kPendingAnalytics:
      writer = playerAnalyticsDAO_;
      result = writer->UpdateDataByEntity(1, PlayerAnalyticsEntity.Value());
      break;
    case kPendingSkinRebuild:
      writer = playerSkinDAO_;
      result = writer->UpdateDataByPlayerEntityList(PlayerSkinList, true);
      break;
    case kPendingSkins:
      writer = playerSkinDAO_;
      result = writer->UpdateDataByPlayerEntityList(PlayerSkinList, false);
      break;
    case kPendingStages:
      writer = playerStageDAO_;
      result = writer->UpdateDataByPlayerEntityList(PlayerClearStageList, false);
      break;
  }
  if (result == 0) return std::nullopt;
  return SaveFailure{writer->TableName(), writer->Database().LastFailureCode(), writer->LastWriteFailure()};
}

void ZorvDataManagerModel::ReportSaveFailure(const SaveFailure& failure) {
  const std::string what = failure.Table.empty() ? "the game database" : failure.Table;
  ZorvDebug::LogError("[DB Error] progress cannot be saved (" + what + "): " + failure.Reason +
                      ". It is kept in memory and written at the next save.");
  lastFailure_ = failure;
  if (saveFailing_) return;
  saveFailing_ = true;
  SaveFailureReport::Publish(failure);
}

void ZorvDataManagerModel::NoteSavesSucceeded() {
  if (!saveFailing_) return;
  saveFailing_ = false;
  ZorvDebug::Log("[DB] progress is saved again; everything kept in memory is written");
}
