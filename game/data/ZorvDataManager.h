#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/WebRequest.h"
#include "engine/routine/Routine.h"
#include "game/core/ZorvSingletonComponent.h"
#include "game/data/BaseDAO.h"
#include "game/data/DatabaseProblem.h"
#include "game/data/DownloadTypes.h"
#include "game/data/EncryptedDatabase.h"
#include "game/data/LastGoodCopyWriter.h"
#include "game/data/MasterDownloadError.h"
#include "game/data/PlayerDAO.h"
#include "game/data/SaveWriter.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/data/ZorvParseManager.h"

// Everything between the device's storage and the in-memory caches: the data folders, the key
// file copied out of the package, the encrypted database and its table writers, the import of
// the shipped master texts, the reads of every table into the model, and master downloads.
class ZorvDataManager : public ZorvSingletonComponent<ZorvDataManager> {
 public:
  using Action = std::function<void()>;

  std::string DataPath;
  std::string PersistentDataPath;
  // How the database connection lives; set before InitPlayerDAO. One connection for the
  // process unless a test or a benchmark asks for the per-operation road.
  ConnectionPolicy DatabasePolicy = ConnectionPolicy::KeepOpen;
  // Whether the player's saves are written on a thread of their own (SaveWriter), set once by
  // the game's front ends; tools and tests write them at once on the caller's thread.
  static inline bool SavesOnAWriterThread = false;
  // Seconds a master download may take.
  int MasterDownloadTimeoutSeconds;
  // The longest master text taken from the server: the shipped game master is about 43 KB, so
  // this leaves it room to grow fifty times over; a longer answer counts as a failed download.
  static constexpr std::size_t MasterDownloadMaxBytes = 2 << 20;

  ZorvDataManager();
  // Waits for the save and the last good copy still being written.
  ~ZorvDataManager() override;
  ZorvDataManager(const ZorvDataManager&) = delete;
  ZorvDataManager& operator=(const ZorvDataManager&) = delete;

  ::ZorvDataManagerModel* ZorvDataManagerModel() const { return model_; }
  ::ZorvParseManager* ZorvParseManager() const { return parser_; }
  ::PlayerDAO* PlayerDAO() const { return playerDAO_.get(); }
  ::PlayerDAO* PlayerAnalyticsDAO() const { return playerAnalyticsDAO_.get(); }
  ::PlayerDAO* PlayerSkinDAO() const { return playerSkinDAO_.get(); }
  ::PlayerDAO* PlayerStageDAO() const { return playerStageDAO_.get(); }
  // The open database; null before InitPlayerDAO.
  EncryptedDatabase* Database() const { return database_.get(); }

  // Copies the key file out of the package into the data folder (a waiting routine).
  engine::Routine CopyDataFile();
  bool IsDataFileCopied() const { return dataFileCopied_; }
  // The copy has ended, copied or not.
  bool IsDataFileCopyFinished() const { return dataFileCopyFinished_; }
  // Opens the database, creates or migrates the player tables and reads the player record.
  // False (with an error naming the file) when the database cannot be opened; the file is then
  // left exactly as it is. The file is checked page by page first: when only the masters'
  // pages are damaged, the progress is carried into a new file and the damaged one kept aside.
  bool InitPlayerDAO();
  // What the last InitPlayerDAO found wrong with the database (None when it opened).
  const ::DatabaseProblem& DatabaseProblem() const { return databaseProblem_; }
  // The name a damaged database was kept under when InitPlayerDAO replaced it; empty otherwise.
  const std::string& RebuiltFrom() const { return rebuiltFrom_; }

  // Refreshes the last good copy of the open database (after a start that completed, a stage's
  // end, a quit) once the saves asked for before have landed: the file is read, written and
  // flushed to the disk on a thread of its own (LastGoodCopyWriter), so no frame waits for it. A
  // copy that fails is logged once it has ended, and the previous copy, if any, stays. False
  // when no database is open.
  bool KeepLastGoodCopy();
  // Waits until every copy KeepLastGoodCopy asked for is in place (or has failed, logged); true
  // when the last one is in place, or none was asked for.
  bool FinishLastGoodCopy();
  bool HasLastGoodCopy() const;
  // A copy exists, opens with the key and passes the page check, so it can be put back.
  bool IsLastGoodCopyUsable() const;
  // Puts the last good copy in the database's place, keeping the database aside under a new
  // name; the next InitPlayerDAO opens the copy. The name the database was kept under, or
  // nothing with `error` set (nothing is changed then).
  std::optional<std::string> RestoreLastGoodCopy(std::string& error);
  std::string DatabasePath() const;
  // Imports both shipped masters (unless a DownloadMasterData brought both in: those are kept),
  // then calls `onLoaded` (the game manager builds its caches and services there). Without
  // `onLoaded` (tools, benchmarks) the data layer builds its caches itself.
  void LoadMasterData(const Action& failedCB, Action onLoaded = {});
  void OnParseEnd(DownloadTypes type);
  void OnCompleteLoadMasterData();
  void CacheVersionData();
  void CachePlayerData();
  void CacheMasterData();
  std::vector<StageContentEntity> CreateStageContentList();

  // The shared reader, pointed at `tableName`. A read must end before the next call.
  BaseDAO* GetBaseDAO(const std::string& tableName);
  // Row `id` of a table; a missing or unreadable row is logged and gives the record's defaults.
  template <typename T>
  void GetEntityData(const std::string& id, T& entity, const std::string& tableName);
  template <typename T>
  void GetEntityData(const std::string& id, EntityObserver<T>& entity, const std::string& tableName);
  // A whole master table, up to its first row that does not convert.
  template <typename T>
  std::vector<T> GetEntityList(const std::string& tableName);
  template <typename T>
  EntityCollectionObserver<T> GetPlayerEntityCollectionObserver(const std::string& tableName);

  // Downloads one master text and imports it (a waiting routine).
  engine::Routine GetMasterDataAsync(DownloadTypes type, Action failedCB);
  engine::Routine OnSuccessMasterDataDownload(DownloadTypes type, std::shared_ptr<engine::WebRequest> request,
                                              Action failedCB);
  void MasterDownLoadErrorHandring(const MasterDownloadError& exception);
  // Downloads and imports the version master, then the game master (a waiting routine). When
  // either fails, the next LoadMasterData imports both shipped masters again, so the tables never
  // mix a downloaded master with a shipped one.
  engine::Routine DownloadMasterData();
  // The last DownloadMasterData brought both masters in, and LoadMasterData has not used them yet.
  bool IsMasterDataDownloaded() const { return mastersDownloaded_; }

 protected:
  void Awake() override;
  // Takes in the saves the writer finished; logs the copies that ended since the last frame.
  void Update() override;
  // The model outlives no writer: what it has in hand is written first.
  void OnDestroy() override;

 private:
  void RequestLastGoodCopy();
  void LogCopyOutcomes();
  void StopSaveWriter();
  void ImportShippedMaster(DownloadTypes type, const std::string& path);
  template <typename T>
  std::vector<T> ConvertRows(const DataTable& table, const std::string& tableName);
  void LogUnopenedDatabase() const;
  void LogEmptyDatabase(const std::string& path) const;
  void RemoveStaleTemporaries() const;
  EncryptedDatabase::KeyProvider DatabaseKeys() const;
  // False when the database cannot be used; repairs damage outside the player's tables.
  bool CheckDatabaseAtOpen();

  ::ZorvDataManagerModel* model_ = nullptr;
  ::ZorvParseManager* parser_ = nullptr;
  std::shared_ptr<EncryptedDatabase> database_;
  std::unique_ptr<BaseDAO> baseDAO_;
  std::unique_ptr<::PlayerDAO> playerDAO_;
  std::unique_ptr<::PlayerDAO> playerAnalyticsDAO_;
  std::unique_ptr<::PlayerDAO> playerSkinDAO_;
  std::unique_ptr<::PlayerDAO> playerStageDAO_;
  bool dataFileCopied_ = false;
  bool dataFileCopyFinished_ = false;
  Action onMasterDataLoaded_;
  bool mastersDownloaded_ = false;
  ::DatabaseProblem databaseProblem_;
  std::string rebuiltFrom_;
  // Made when the first copy is asked for; gone after a restore, which replaces the file.
  std::unique_ptr<LastGoodCopyWriter> copyWriter_;
  std::unique_ptr<SaveWriter> saveWriter_;
};

template <typename T>
std::vector<T> ZorvDataManager::ConvertRows(const DataTable& table, const std::string& tableName) {
  std::vector<T> entities;
  entities.reserve(table.RowCount());
  for (const auto& row : table.Rows()) {
    auto entity = model_->ConvertToEntity<T>(row);
    if (!entity) {
      ZorvDebug::LogError("[DB Error] cannot set up the table " + tableName + ": check its data");
      break;
    }
    entities.push_back(std::move(*entity));
  }
  return entities;
}

template <typename T>
void ZorvDataManager::GetEntityData(const std::string& id, T& entity, const std::string& tableName) {
  BaseDAO* reader = GetBaseDAO(tableName);
  const DataTable table = reader != nullptr ? reader->GetDataById(id) : DataTable{};
  std::optional<T> read;
  if (table.Empty()) {
    ZorvDebug::LogError("[DB Error] " + tableName + " has no row " + id + "; its defaults are used");
  } else {
    read = model_->ConvertToEntity<T>(table[0]);
  }
  entity = read ? std::move(*read) : T{};
}

template <typename T>
void ZorvDataManager::GetEntityData(const std::string& id, EntityObserver<T>& entity, const std::string& tableName) {
  T value;
  GetEntityData(id, value, tableName);
  entity.SetValue(std::move(value));
}

template <typename T>
std::vector<T> ZorvDataManager::GetEntityList(const std::string& tableName) {
  BaseDAO* reader = GetBaseDAO(tableName);
  if (reader == nullptr) return {};
  return ConvertRows<T>(reader->GetAllData(), tableName);
}

template <typename T>
EntityCollectionObserver<T> ZorvDataManager::GetPlayerEntityCollectionObserver(const std::string& tableName) {
  EntityCollectionObserver<T> observer;
  BaseDAO* reader = GetBaseDAO(tableName);
  std::vector<T> live;
  if (reader != nullptr) {
    // Row by row: a player's clear records can number hundreds of thousands. The list is sized
    // once, rather than grown and moved a dozen times on the way there.
    live.reserve(static_cast<size_t>(std::max(reader->CountAllData(), 0)));
    reader->VisitAllData([&](const DataRow& row) {
      auto entity = model_->ConvertToEntity<T>(row);
      if (!entity) {
        ZorvDebug::LogError("[DB Error] cannot set up the table " + tableName + ": check its data");
        return false;
      }
      observer.SetCurrentMaxIndex(std::max(observer.CurrentMaxIndex(), entity->Index()));
      if (!entity->LogicallyDeleted()) live.push_back(std::move(*entity));
      return true;
    });
  }
  ZorvDebug::DBLog(tableName + ": EntityList.Count=" + std::to_string(live.size()));
  // What was read is what the table holds; a later save writes only what changes.
  observer.NoteTableHolds(live);
  observer.SetCache(std::move(live));
  return observer;
}
