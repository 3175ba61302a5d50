#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/data/DataRow.h"
#include "game/data/DownloadTypes.h"
#include "game/data/EntityCollectionObserver.h"
#include "game/data/EntityObserver.h"
#include "game/data/EntityRowConverter.h"
#include "game/data/RegisteredEntities.h"
#include "game/data/SaveFailureReport.h"
#include "game/data/TypeName.h"
#include "game/data/entity/PlayerAnalyticsEntity.h"
#include "game/data/entity/PlayerClearStageEntity.h"
#include "game/data/entity/PlayerEntity.h"
#include "game/data/entity/PlayerSkinEntity.h"
#include "game/data/entity/VersionEntity.h"
#include "game/util/ZorvDebug.h"

class PlayerDAO;
class SaveWriter;

// The in-memory game data: every cached master list, the cached player records, which master
// texts are ready, and the writes of the player data back to the database. It lives on the
// data manager's object. The player records are held here whole; the master lists name their
// record types only, so a change to one master table rebuilds only the code that reads it.
class ZorvDataManagerModel : public engine::Component {
 public:
  ZorvDataManagerModel();
  ~ZorvDataManagerModel() override;

  int32_t ReadyFlag = 0;
  EntityObserver<::PlayerEntity> PlayerEntity;
  EntityObserver<::PlayerAnalyticsEntity> PlayerAnalyticsEntity;
  EntityCollectionObserver<PlayerSkinEntity> PlayerSkinList;
  EntityCollectionObserver<PlayerClearStageEntity> PlayerClearStageList;
  ::VersionEntity VersionEntity;

  std::vector<ReleasedResourceEntity> ReleasedResourceList;
  std::vector<ParameterEntity> ParameterList;
  std::vector<WordEntity> WordList;
  std::vector<SdkIdsEntity> SdkIdsList;
  std::vector<PushEntity> PushList;
  std::vector<SkinEntity> SkinList;
  std::vector<BoxCoinEntity> BoxCoinList;
  std::vector<StageEntity> StageList;
  std::vector<StageContentEntity> StageContentList;
  std::vector<GimmickEntity> GimmickList;
  std::vector<FieldEntity> FieldList;
  std::vector<StageOrderEntity> StageOrderList;
  std::vector<BgEntity> BgList;
  std::vector<NPCEntity> NPCList;
  std::vector<ChallengeEntity> ChallengeList;
  std::vector<GoalEntity> GoalList;
  std::vector<RouletteEntity> RouletteList;
  std::vector<NPCNameEntity> NpcNameList;
  std::vector<GDPRPartnerLinkEntity> GDPRPartnerLinkList;
  std::vector<CountryEntity> CountryList;

  void InitReady() { ReadyFlag = 0; }
  bool IsReady(DownloadTypes type) const {
    const auto bits = static_cast<int32_t>(type);
    return (ReadyFlag & bits) == bits;
  }
  void SetReady(DownloadTypes type) { ReadyFlag |= static_cast<int32_t>(type); }
  void SetAllReady() { ReadyFlag = 0xFFFF; }

  // The master download address of `type`, stamped with the current time.
  std::string GetDownloadURL(DownloadTypes type);
  // The address format ({0} the master environment, {1} the lower-case type); the configured
  // master address unless set.
  void SetMasterUrlFormat(std::string format) { masterUrlFormat_ = std::move(format); }

  // One row as a new T, or nothing (with the error logged) when the row does not convert.
  template <typename T>
  std::optional<T> ConvertToEntity(const DataRow& row) const {
    if constexpr (IsRegisteredEntity<T>) {
      std::string error;
      auto entity = EntityRowConverter::Read<T>(row, error);
      if (!entity) LogConversionError(T::EntityName, error);
      return entity;
    } else {
      ZorvDebug::LogError("ConvertToEntity<T>: " + TypeName<T>() + " is not a known entity");
      return std::nullopt;
    }
  }

  // The writers of the four player tables; saves do nothing (with an error) until they are set.
  void SetPlayerDAOs(PlayerDAO* player, PlayerDAO* analytics, PlayerDAO* skin, PlayerDAO* stage);

  // Where saves are written: on the writer's thread when one is set (the game, SaveWriter),
  // else at once on the caller's (tools, tests). Null goes back to writing at once.
  void SetSaveWriter(SaveWriter* writer);

  // Each returns 0 when its table was written, had nothing to write or is handed to the writer
  // with no failure known, 1 on a failure. The rows are taken from the caches at once; the writer
  // writes them while the game goes on, and a failure it meets is reported (and taken back into
  // the tables due) once it is known. A table whose write failed stays in memory as it is and is
  // written again by the next save of any table, so nothing is lost once the disk has room or the
  // file may be written again. Saves asked for while the writer is busy are written together
  // when it is done.
  int SavePlayerData();
  int SavePlayerEntity();
  int SavePlayerAnalytics();
  int SavePlayerSkinData();
  int SavePlayerStageData();
  int ClearPlayerData();

  // Runs `changes` with their saves held back, then writes everything they saved in one
  // transaction: one commit instead of one for each save. When that commit fails, nothing of
  // it is in the database; it stays due, is reported like any failed save, and is written
  // whole by the next save. 0 when all is in (or handed over, as above). Called inside the
  // changes of another SaveAsOne, it writes nothing itself: its changes are part of the outer
  // transaction.
  int SaveAsOne(const std::function<void()>& changes);

  // Takes in what the writer has finished (marks what is in, takes back and reports what failed)
  // and hands over what became due meanwhile. Once a frame.
  void CollectSaves();
  // Waits until every save asked for so far is in the database or has failed (reported); 0 when
  // it is all in. For the game's end and for any use of the database beside the saves.
  int FinishSaves();
  // A number that every save asked for so far is written under: once LandedTicket() reaches it,
  // each of them is in the database or has failed.
  unsigned long SaveTicket() const { return handedOver_ + (awaitingHandOver_ ? 1 : 0); }
  unsigned long LandedTicket() const { return landed_; }
  // Runs `then` on this thread once the saves of `ticket` have landed: at once when they have.
  void WhenLanded(unsigned long ticket, std::function<void()> then);

  // Whether the last save failed (progress is then only in memory).
  bool IsSaveFailing() const { return saveFailing_; }
  // The latest failure of a save, every one of a run (the report tells only the first).
  const SaveFailure& LastSaveFailure() const { return lastFailure_; }
  // Logs the failure and, for the first of a run of failures, publishes it (SaveFailureReport),
  // so the player is told once. Also for a database found read-only when it opens.
  void ReportSaveFailure(const SaveFailure& failure);

 private:
  enum PendingWrite : unsigned {
    kPendingPlayer = 1u << 0,
    kPendingAnalytics = 1u << 1,
    kPendingSkins = 1u << 2,
    kPendingStages = 1u << 3,
    // The skin table is to be rebuilt from the list, rows it no longer holds removed.
    kPendingSkinRebuild = 1u << 4,
  };

  static void LogConversionError(const char* typeName, const std::string& error);
  bool HasWriters() const;
  // The tables of one hand-over, their rows taken from the caches (ZorvDataManagerModel.cpp).
  struct SaveBatch;

  // Marks `writes` as due and writes every due table; 0 when all are in (or handed over).
  int Save(unsigned writes);
  // Hands every due table to the writer as one batch, or keeps them due until it is free.
  int HandOver();
  std::shared_ptr<SaveBatch> TakeDueTables();
  // The batch's step for one table, its rows copied out of the caches.
  void AddStep(SaveBatch& batch, PendingWrite write);
  // What the writer finished: marks the tables that are in, takes the others back; 1 when the
  // batch failed.
  int TakeFinished();
  void RunLandedCallbacks();
  void NoteSavesSucceeded();

  std::optional<std::string> masterUrlFormat_;
  PlayerDAO* playerDAO_ = nullptr;
  PlayerDAO* playerAnalyticsDAO_ = nullptr;
  PlayerDAO* playerSkinDAO_ = nullptr;
  PlayerDAO* playerStageDAO_ = nullptr;
  unsigned pendingWrites_ = 0;
  // A SaveAsOne's tables are among those due: they go in one transaction.
  bool asOneDue_ = false;
  bool holdingSaves_ = false;
  SaveWriter* saveWriter_ = nullptr;
  std::shared_ptr<SaveBatch> inFlight_;
  // Saves were asked for while the writer was busy; they are handed over when it is done.
  bool awaitingHandOver_ = false;
  unsigned long handedOver_ = 0;
  unsigned long landed_ = 0;
  std::vector<std::pair<unsigned long, std::function<void()>>> whenLanded_;
  bool saveFailing_ = false;
  SaveFailure lastFailure_;
};
