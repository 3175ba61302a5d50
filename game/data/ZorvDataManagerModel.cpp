#include "game/data/ZorvDataManagerModel.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "game/core/URL.h"
#include "game/data/EncryptedDatabase.h"
#include "game/data/Entities.h"
#include "game/data/PlayerDAO.h"
#include "game/data/SaveWriter.h"
#include "game/data/SqlCipher.h"
#include "game/util/ZorvUtil.h"

ZorvDataManagerModel::ZorvDataManagerModel() { SkipFrameCallbacks(); }
ZorvDataManagerModel::~ZorvDataManagerModel() = default;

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

// One hand-over to the writer: a step for each due table, its rows copied out of the caches,
// run where the writer runs; what each cache is told once its table is known to be in or not.
struct ZorvDataManagerModel::SaveBatch {
  struct Step {
    unsigned writes = 0;
    PlayerDAO* dao = nullptr;
    std::function<int()> write;
    std::function<void()> landed;
    std::function<void()> failed;
  };
  EncryptedDatabase* database = nullptr;
  bool asOne = false;
  unsigned writes = 0;
  unsigned long ticket = 0;
  std::vector<Step> steps;
  // The outcome, set where the batch ran.
  unsigned landed = 0;
  std::optional<SaveFailure> failure;

  // Touches nothing but the database and the batch, so it may run on the writer's thread.
  void Run() {
    const bool oneTransaction = asOne && database->BeginBatch() == SQLITE_OK;
    for (Step& step : steps) {
      if (step.write() == 0) {
        landed |= step.writes;
      } else if (!failure) {
        failure = SaveFailure{step.dao->TableName(), database->LastFailureCode(), step.dao->LastWriteFailure()};
      }
    }
    if (!oneTransaction) return;
    // A table that could not be written takes the others back with it: never half of the changes.
    const int committed = database->EndBatch(!failure);
    if (!failure && committed == SQLITE_OK) return;
    landed = 0;
    if (!failure) failure = SaveFailure{"", committed, DescribeSqliteFailure(database->Handle(), committed)};
  }
};

namespace {

// A list's step: only the records that differ from what the table holds (with `drop` every
// record, the table rebuilt). The list counts as saved from now on, so a change made while the
// writer works is saved again; once the rows are in, the table is known to hold them.
template <typename Step, typename T>
std::optional<Step> ListStep(PlayerDAO* dao, EntityCollectionObserver<T>& list, bool drop, unsigned writes) {
  if (!list.AccessedAfterSave()) return std::nullopt;
  auto rows = std::make_shared<const std::vector<T>>(drop ? list.AllCache() : list.ChangedSinceSave());
  ZorvDebug::DBLog(std::string("List<") + T::EntityName + "> updated: " + std::to_string(rows->size()));
  list.ResetAccess();
  if (!drop && rows->empty()) return std::nullopt;
  Step step;
  step.writes = writes;
  step.dao = dao;
  step.write = [dao, rows, drop] { return dao->UpdateDataByEntityList(*rows, drop); };
  step.landed = [&list, rows, drop] { drop ? list.NoteTableHolds(*rows) : list.NoteSaved(*rows); };
  step.failed = [&list] { list.SetAccessedAfterSave(true); };
  return step;
}

template <typename Step, typename T>
Step RecordStep(PlayerDAO* dao, const T& record, unsigned writes) {
  Step step;
  step.writes = writes;
  step.dao = dao;
  step.write = [dao, record] { return dao->UpdateDataByEntity(1, record); };
  return step;
}

}  // namespace

void ZorvDataManagerModel::SetSaveWriter(SaveWriter* writer) {
  FinishSaves();
  saveWriter_ = writer;
}

int ZorvDataManagerModel::Save(unsigned writes) {
  if (!HasWriters()) return 1;
  pendingWrites_ |= writes;
  if (holdingSaves_) return 0;
  return HandOver();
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
  if (pendingWrites_ == 0) return 0;
  asOneDue_ = true;
  return HandOver();
}

int ZorvDataManagerModel::HandOver() {
  if (saveWriter_ != nullptr && inFlight_ != nullptr) {
    if (saveWriter_->Idle()) TakeFinished();
    // Still busy, or busy again with what a callback of the finished batch saved.
    if (inFlight_ != nullptr) {
      awaitingHandOver_ = true;
      return saveFailing_ ? 1 : 0;
    }
  }
  awaitingHandOver_ = false;
  std::shared_ptr<SaveBatch> batch = TakeDueTables();
  if (batch == nullptr) return saveFailing_ ? 1 : 0;
  inFlight_ = batch;
  // A transaction the main thread holds (a master import) takes the saves made inside it.
  const bool atOnce = saveWriter_ == nullptr || batch->steps.empty() || batch->database->InBatch();
  if (!atOnce && saveWriter_->Hand([batch] { batch->Run(); })) return saveFailing_ ? 1 : 0;
  if (atOnce) batch->Run();
  return TakeFinished();
}

std::shared_ptr<ZorvDataManagerModel::SaveBatch> ZorvDataManagerModel::TakeDueTables() {
  auto batch = std::make_shared<SaveBatch>();
  batch->database = &playerDAO_->Database();
  // On the writer's thread every hand-over is one commit: the fewest disk syncs.
  batch->asOne = std::exchange(asOneDue_, false) || saveWriter_ != nullptr;
  for (const PendingWrite write :
       {kPendingPlayer, kPendingAnalytics, kPendingSkinRebuild, kPendingSkins, kPendingStages}) {
    if ((pendingWrites_ & write) == 0) continue;
    // A skin rebuild writes the whole list.
    if (write == kPendingSkins && (batch->writes & kPendingSkinRebuild) != 0) continue;
    AddStep(*batch, write);
  }
  pendingWrites_ &= ~batch->writes;
  if (batch->writes == 0) return nullptr;
  batch->ticket = ++handedOver_;
  return batch;
}

void ZorvDataManagerModel::AddStep(SaveBatch& batch, PendingWrite write) {
  using Step = SaveBatch::Step;
  std::optional<Step> step;
  unsigned writes = write;
  switch (write) {
    case kPendingPlayer: step = RecordStep<Step>(playerDAO_, PlayerEntity.Value(), writes); break;
    case kPendingAnalytics: step = RecordStep<Step>(playerAnalyticsDAO_, PlayerAnalyticsEntity.Value(), writes); break;
    case kPendingSkinRebuild:
      // A rebuilt skin table holds the whole list.
      writes |= pendingWrites_ & kPendingSkins;
      step = ListStep<Step>(playerSkinDAO_, PlayerSkinList, true, writes);
      break;
    case kPendingSkins: step = ListStep<Step>(playerSkinDAO_, PlayerSkinList, false, writes); break;
    case kPendingStages: step = ListStep<Step>(playerStageDAO_, PlayerClearStageList, false, writes); break;
  }
  batch.writes |= writes;
  // A table with nothing new in it is in already.
  if (!step) {
    batch.landed |= writes;
    return;
  }
  batch.steps.push_back(std::move(*step));
}

int ZorvDataManagerModel::TakeFinished() {
  if (inFlight_ == nullptr) return saveFailing_ ? 1 : 0;
  const std::shared_ptr<SaveBatch> batch = std::exchange(inFlight_, nullptr);
  for (const SaveBatch::Step& step : batch->steps) {
    const auto& tell = (batch->landed & step.writes) == step.writes ? step.landed : step.failed;
    if (tell) tell();
  }
  pendingWrites_ |= batch->writes & ~batch->landed;
  landed_ = batch->ticket;
  const int result = batch->failure ? 1 : 0;
  if (batch->failure) {
    ReportSaveFailure(*batch->failure);
  } else {
    NoteSavesSucceeded();
  }
  RunLandedCallbacks();
  return result;
}

void ZorvDataManagerModel::CollectSaves() {
  if (inFlight_ != nullptr && saveWriter_ != nullptr && saveWriter_->Idle()) TakeFinished();
  if (awaitingHandOver_ && HasWriters()) HandOver();
}

int ZorvDataManagerModel::FinishSaves() {
  while (inFlight_ != nullptr || awaitingHandOver_) {
    if (inFlight_ != nullptr && saveWriter_ != nullptr) saveWriter_->Wait();
    TakeFinished();
    if (awaitingHandOver_ && HasWriters()) {
      HandOver();
    } else {
      awaitingHandOver_ = false;
    }
  }
  RunLandedCallbacks();
  return saveFailing_ ? 1 : 0;
}

void ZorvDataManagerModel::WhenLanded(unsigned long ticket, std::function<void()> then) {
  if (ticket <= LandedTicket()) {
    then();
    return;
  }
  whenLanded_.emplace_back(ticket, std::move(then));
}

void ZorvDataManagerModel::RunLandedCallbacks() {
  // A callback may save, and so ask for more callbacks: those wait for their own ticket.
  std::vector<std::function<void()>> due;
  for (auto it = whenLanded_.begin(); it != whenLanded_.end();) {
    if (it->first > LandedTicket()) {
      ++it;
      continue;
    }
    due.push_back(std::move(it->second));
    it = whenLanded_.erase(it);
  }
  for (auto& then : due) then();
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
