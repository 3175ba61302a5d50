/*
 * Opens the game's encrypted database, fills the in-memory model from it and imports master texts,
 * shipped or downloaded. Awake settles the folders and components, CopyDataFile puts in place the
 * key file that the database's key provider reads, and InitPlayerDAO then opens the database.
 * Master texts go through the parser, whose end is reported to OnParseEnd, and the caches are read
 * from the tables afterwards. Saves and copies of the database can run on threads of their own, so
 * steps that read again or replace the database first let that work end.
 */
#include "game/data/ZorvDataManager.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/JsonLimits.h"
#include "engine/platform/Log.h"
#include "engine/platform/Resources.h"
#include "engine/platform/SaveFile.h"
#include "engine/platform/TextAsset.h"
#include "engine/routine/Wait.h"
#include "game/core/GlobalParameter.h"
#include "game/core/ZorvAndroidPath.h"
#include "game/core/ZorvResource.h"
#include "game/data/DatabaseHealth.h"
#include "game/data/LastGoodCopy.h"
#include "game/data/PlayerTablesRebuild.h"
#include "game/data/SaveFileUtility.h"
#include "game/data/SqlCipher.h"
#include "game/data/entity/BgEntity.h"
#include "game/data/entity/BoxCoinEntity.h"
#include "game/data/entity/ChallengeEntity.h"
#include "game/data/entity/CountryEntity.h"
#include "game/data/entity/FieldEntity.h"
#include "game/data/entity/GDPRPartnerLinkEntity.h"
#include "game/data/entity/GimmickEntity.h"
#include "game/data/entity/GoalEntity.h"
#include "game/data/entity/NPCEntity.h"
#include "game/data/entity/NPCNameEntity.h"
#include "game/data/entity/ParameterEntity.h"
#include "game/data/entity/PushEntity.h"
#include "game/data/entity/ReleasedResourceEntity.h"
#include "game/data/entity/RouletteEntity.h"
#include "game/data/entity/SdkIdsEntity.h"
#include "game/data/entity/SkinEntity.h"
#include "game/data/entity/StageContentEntity.h"
#include "game/data/entity/StageEntity.h"
#include "game/data/entity/StageOrderEntity.h"
#include "game/data/entity/WordEntity.h"

namespace {

// The exclamation mark parts the package file from the entry inside it, so DataPath must name the
// package itself and not a folder.
constexpr const char* kPackagedKeyFile = "!/assets/Data/Data.bytes";

// A missing member is not an error: it returns true and leaves `out` as it was. False means the
// member is there but does not convert to a 32-bit integer.
bool ReadIntegerMember(const nlohmann::json& record, const char* name, int32_t& out) {
  const auto member = record.find(name);
  if (member == record.end()) return true;
  const auto value = engine::JsonLimits::Integer<int32_t>(*member);
  if (!value) return false;
  out = *value;
  return true;
}

// An empty object gives an entity with its defaults. One member of the wrong type rejects the
// whole record.
std::optional<StageContentEntity> ReadStageContent(const nlohmann::json& record) {
  StageContentEntity entity;
  if (!record.is_object() || !ReadIntegerMember(record, "Id", entity.Id) ||
      !ReadIntegerMember(record, "StageId", entity.StageId) || !ReadIntegerMember(record, "FieldId", entity.FieldId) ||
      !ReadIntegerMember(record, "GimmickId", entity.GimmickId)) {
    return std::nullopt;
  }
  const auto flag = record.find("IsShowKey");
  if (flag != record.end()) {
    if (!flag->is_boolean()) return std::nullopt;
    entity.IsShowKey = flag->get<bool>();
  }
  return entity;
}

}  // namespace

ZorvDataManager::ZorvDataManager() : MasterDownloadTimeoutSeconds(GlobalParameter::TimeOutSeconds) {}

// Unlike StopSaveWriter, this leaves the model alone: it is a component with a lifetime of its
// own, reached through a raw pointer.
ZorvDataManager::~ZorvDataManager() {
  // The job in hand writes through this manager's table writers.
  saveWriter_.reset();
  FinishLastGoodCopy();
}

void ZorvDataManager::OnDestroy() { StopSaveWriter(); }

void ZorvDataManager::StopSaveWriter() {
  if (!saveWriter_) return;
  // The model holds a plain pointer to the writer, so it must let go of it before the writer is
  // destroyed.
  model_->SetSaveWriter(nullptr);
  saveWriter_.reset();
}

void ZorvDataManager::Awake() {
  ZorvSingletonComponent<ZorvDataManager>::Awake();
  // A second instance of a kept singleton stops here, before it sets up folders or components or
  // removes files.
  if (IsDontDestroy && instance.get() != this) return;
  DataPath = engine::Application::dataPath().string();
  PersistentDataPath = ZorvAndroidPath::GetInternalFilePath();
  if (PersistentDataPath.empty()) PersistentDataPath = engine::Application::persistentDataPath().string();
  model_ = GetComponent<::ZorvDataManagerModel>();
  if (model_ == nullptr) model_ = gameObject()->AddComponent<::ZorvDataManagerModel>();
  parser_ = GetComponent<::ZorvParseManager>();
  if (parser_ == nullptr) parser_ = gameObject()->AddComponent<::ZorvParseManager>();
  // Needs PersistentDataPath, so it has to stay behind the lines that settle that folder.
  RemoveStaleTemporaries();
}

void ZorvDataManager::RemoveStaleTemporaries() const {
  for (const auto& file : engine::AtomicFile::RemoveStaleTemporaries(PersistentDataPath)) {
    ZorvDebug::Log("removed " + file.string() + ", left unfinished by a write the process did not live to end");
  }
}

engine::Routine ZorvDataManager::CopyDataFile() {
  const std::string address = "jar:file://" + DataPath + kPackagedKeyFile;
  std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(address);
  request->Send();
  // A named awaiter: g++ 12 destroys a temporary awaiter of a co_await twice.
  auto untilDone = engine::Wait::Until([request] { return request->isDone(); });
  co_await untilDone;
  // Set before the result is looked at, so whoever waits for the end goes on after a failure too.
  // No co_await follows, so other routines on this thread see both flags only once they are
  // settled.
  dataFileCopyFinished_ = true;
  if (request->result() != engine::WebRequest::Result::Success) {
    ZorvDebug::LogError(request->error());
    co_return;
  }
  std::string error;
  // Checked before anything is written, so a bad packaged file cannot replace a good earlier copy.
  // dataFileCopied_ then stays false even though that earlier copy is still there.
  if (!SaveFileUtility::IsUsableKeyFile(request->text(), error)) {
    ZorvDebug::LogError("the packaged key file is not usable (" + error + "); the earlier copy is kept");
    co_return;
  }
  const auto target = std::filesystem::path(PersistentDataPath) / std::string(SaveFileUtility::KeyFileName);
  // From the second start on the copy is already there: rewriting it would cost a disk sync.
  if (engine::AtomicFile::Read(target) == request->text()) {
    dataFileCopied_ = true;
    co_return;
  }
  if (const auto failure = engine::AtomicFile::Write(target, request->text())) {
    ZorvDebug::LogError("the key file cannot be written to " + target.string() + ": " + *failure);
    co_return;
  }
  dataFileCopied_ = true;
}

std::string ZorvDataManager::DatabasePath() const { return AbstructDAO::Define::DatabasePath(PersistentDataPath); }

// The key is read each time the returned function is called, not here. The path is captured by
// value, so the function does not depend on this manager staying alive.
EncryptedDatabase::KeyProvider ZorvDataManager::DatabaseKeys() const {
  const auto keyFile = std::filesystem::path(PersistentDataPath) / std::string(SaveFileUtility::KeyFileName);
  return [keyFile] { return SaveFileUtility::ReadKeyEntry(keyFile, "DBKey"); };
}

// Can run again, as it must after RestoreLastGoodCopy. With the same path and policy the database
// object is kept and only the table writers are made anew. On false, databaseProblem_ holds the
// kind and the reason.
bool ZorvDataManager::InitPlayerDAO() {
  const std::string path = DatabasePath();
  LogEmptyDatabase(path);
  // Saves still waiting go through the table writers that are replaced below, so they must land
  // while those exist.
  model_->FinishSaves();
  if (!database_ || database_->Path() != path || database_->Policy() != DatabasePolicy) {
    // The save writer was built on the old database object and has to end before that object is
    // let go.
    StopSaveWriter();
    database_ = std::make_shared<EncryptedDatabase>(path, DatabaseKeys(), DatabasePolicy);
    baseDAO_ = std::make_unique<BaseDAO>(database_);
  }
  if (!CheckDatabaseAtOpen()) {
    LogUnopenedDatabase();
    return false;
  }
  parser_->SetReader(baseDAO_.get());
  playerDAO_ = std::make_unique<::PlayerDAO>(database_);
  playerAnalyticsDAO_ = std::make_unique<::PlayerDAO>(database_);
  playerSkinDAO_ = std::make_unique<::PlayerDAO>(database_);
  playerStageDAO_ = std::make_unique<::PlayerDAO>(database_);
  // The model keeps raw pointers. The old table writers were destroyed by the assignments above,
  // so it must be given the new ones before the next save.
  model_->SetPlayerDAOs(playerDAO_.get(), playerAnalyticsDAO_.get(), playerSkinDAO_.get(), playerStageDAO_.get());

  int result = 0;
  {
    // The four table setups share one batch, and the first nonzero result skips the rest. The
    // braces end the batch before the result is judged and the player record is read.
    DatabaseBatch batch(*database_);
    result = playerDAO_->InitPlayerDAO<::PlayerEntity>();
    if (result == 0) result = playerAnalyticsDAO_->InitPlayerDAO<::PlayerAnalyticsEntity>();
    if (result == 0) result = playerSkinDAO_->InitPlayerDAO<PlayerSkinEntity>();
    if (result == 0) result = playerStageDAO_->InitPlayerDAO<PlayerClearStageEntity>();
  }
  if (result != 0) {
    const bool locked = IsLockedByAnother(database_->LastFailureCode());
    databaseProblem_ = {locked ? DatabaseProblem::Kind::InUse : DatabaseProblem::Kind::CannotOpen, database_->Path(),
                        database_->LastError().empty() ? "a player table cannot be set up" : database_->LastError()};
    LogUnopenedDatabase();
    return false;
  }
  // A database that can be read but not written still counts as opened. The model learns of it now
  // rather than at the first save that fails.
  if (database_->IsReadOnly()) model_->ReportSaveFailure({"", SQLITE_READONLY, database_->ReadOnlyReason()});
  GetEntityData<::PlayerEntity>("1", model_->PlayerEntity, ::PlayerEntity::TableName);
  // Started last, once the setup on this thread is through with the database. A writer already
  // running on the same database object is kept.
  if (SavesOnAWriterThread && !saveWriter_) {
    saveWriter_ = std::make_unique<SaveWriter>(*database_);
    model_->SetSaveWriter(saveWriter_.get());
  }
  return true;
}

void ZorvDataManager::LogEmptyDatabase(const std::string& path) const {
  std::error_code error;
  // A missing file is what a first start looks like and passes in silence. The warning needs a
  // regular file of exactly 0 bytes whose size was read without an error.
  if (!std::filesystem::is_regular_file(path, error) || std::filesystem::file_size(path, error) != 0 || error) return;
  engine::Log::Warning("the game database " + path +
                       " is empty (0 bytes): no progress is in it, and a new player starts in it");
}

bool ZorvDataManager::CheckDatabaseAtOpen() {
  rebuiltFrom_.clear();
  databaseProblem_ = DatabaseHealth::Check(*database_);
  // Only damage confined to the master tables is repaired below, because those can be imported
  // again. With any other problem the caller gets false and no repair is tried.
  if (databaseProblem_.kind != DatabaseProblem::Kind::MasterTablesDamaged) return databaseProblem_.IsNone();
  // Writing into a damaged file can spread the damage: the progress moves to a new file first.
  ZorvDebug::LogError("[DB Error] the game database " + database_->Path() +
                      " has damaged pages outside the player's tables (" + databaseProblem_.reason +
                      "); the progress is carried into a new file and the masters imported again");
  std::string error;
  const auto aside = PlayerTablesRebuild::Run(*database_, error);
  if (!aside) {
    // The kind stays MasterTablesDamaged and the reason grows, so the log line in
    // LogUnopenedDatabase tells both the damage and why the repair failed.
    databaseProblem_.reason += "; carrying the progress into a new file failed: " + error;
    return false;
  }
  ZorvDebug::DBLog("the progress is in a new " + database_->Path() + "; the damaged file is kept as " + *aside);
  rebuiltFrom_ = *aside;
  databaseProblem_ = {};
  return true;
}

// True means that a copy was asked for, not that it was made; FinishLastGoodCopy gives that
// answer.
bool ZorvDataManager::KeepLastGoodCopy() {
  if (!database_) return false;
  // The copy is of what is on the disk: the saves asked for before it go first.
  model_->WhenLanded(model_->SaveTicket(), [this] {
    // This can run some frames after the request, so database_ is tested again here.
    if (database_) RequestLastGoodCopy();
  });
  return true;
}

void ZorvDataManager::RequestLastGoodCopy() {
  // A copy writer is tied to one database path. When the path has changed, the copies for the old
  // one are finished and logged before the writer is replaced.
  if (copyWriter_ && copyWriter_->DatabasePath() != database_->Path()) {
    FinishLastGoodCopy();
    copyWriter_.reset();
  }
  // The second pair of parentheses calls the provider at once: the copy writer gets the key entry
  // as read now, not the function that reads it.
  if (!copyWriter_) copyWriter_ = std::make_unique<LastGoodCopyWriter>(database_->Path(), DatabaseKeys()());
  copyWriter_->Request();
}

bool ZorvDataManager::FinishLastGoodCopy() {
  if (!copyWriter_) return true;
  // Finish hands back a failure if there was one, so an empty result means that the copy is in
  // place. The outcomes are logged after it, when the last copy has ended.
  const bool inPlace = !copyWriter_->Finish();
  LogCopyOutcomes();
  return inPlace;
}

void ZorvDataManager::Update() {
  model_->CollectSaves();
  if (copyWriter_) LogCopyOutcomes();
}

void ZorvDataManager::LogCopyOutcomes() {
  // Takes the path from the copy writer and not from DatabasePath(), because RequestLastGoodCopy
  // can come here when the open database already has another path.
  const std::string copy = LastGoodCopy::PathFor(copyWriter_->DatabasePath());
  for (const auto& failure : copyWriter_->TakeOutcomes()) {
    // An outcome without a value is a copy that succeeded; one with a value carries the text of
    // the failure.
    if (!failure) {
      ZorvDebug::DBLog("the last good copy of the progress is kept in " + copy);
      continue;
    }
    ZorvDebug::LogError(
        "[DB Error] the last good copy of the progress was not kept (" + *failure + "); " +
        (LastGoodCopy::Exists(copyWriter_->DatabasePath()) ? "the previous copy stays" : "there is no earlier copy"));
  }
}

bool ZorvDataManager::HasLastGoodCopy() const { return LastGoodCopy::Exists(DatabasePath()); }

bool ZorvDataManager::IsLastGoodCopyUsable() const {
  std::string why;
  return LastGoodCopy::IsUsable(DatabasePath(), DatabaseKeys(), why);
}

std::optional<std::string> ZorvDataManager::RestoreLastGoodCopy(std::string& error) {
  // The order matters. Saves need the present connection and a copy reads the present file, so
  // both must end before the file is replaced; a save left waiting could otherwise land in the
  // restored database.
  model_->FinishSaves();
  FinishLastGoodCopy();
  // Its connection holds the file that is about to be replaced.
  copyWriter_.reset();
  // The next InitPlayerDAO opens the restored file on a new connection.
  if (database_) database_->Reset();
  const auto aside = LastGoodCopy::Restore(DatabasePath(), DatabaseKeys(), error);
  if (!aside) {
    ZorvDebug::LogError("[DB Error] the last good copy was not restored: " + error);
    return std::nullopt;
  }
  // An empty name is still a success, only with no replaced database to speak of. Failure is the
  // absent value handled above.
  ZorvDebug::DBLog("the last good copy " + LastGoodCopy::PathFor(DatabasePath()) + " is restored" +
                   (aside->empty() ? std::string() : "; the replaced database is kept as " + *aside));
  return aside;
}

// Needs database_ to be set. The reason comes from the health check if it gave one, then from the
// database's last error, then from a fixed text.
void ZorvDataManager::LogUnopenedDatabase() const {
  const std::string reason = !databaseProblem_.reason.empty() ? databaseProblem_.reason
                             : database_->LastError().empty() ? "a player table cannot be set up"
                                                              : database_->LastError();
  ZorvDebug::LogError("[DB Error] the game database " + database_->Path() + " cannot be used: " + reason +
                      ". The file is left as it is.");
}

// Null until InitPlayerDAO has made the reader; the read templates then give default records or
// empty lists. The table name is state in the one shared reader, so a second call redirects a
// pointer handed out earlier.
BaseDAO* ZorvDataManager::GetBaseDAO(const std::string& tableName) {
  if (!baseDAO_) return nullptr;
  baseDAO_->SetTableName(tableName);
  return baseDAO_.get();
}

void ZorvDataManager::ImportShippedMaster(DownloadTypes type, const std::string& path) {
  const auto text = ZorvResource::LoadTextAsset(path, ZorvResource::LoadType::BuildIn);
  // Without the text OnParseEnd is not called, so a missing game master is not marked ready by
  // this import.
  if (!text) return;
  if (parser_->IsImported(type, text->text)) {
    ZorvDebug::DBLog("the shipped " + DownloadTypeName(type) + " master is the one imported last; its tables are kept");
    // Called by hand because no parse will report its end: the version cache, the ready mark and
    // the player's GameVersion must be set just as after an import.
    OnParseEnd(type);
    return;
  }
  parser_->StartParseData(type, text->text, [this](DownloadTypes done) { OnParseEnd(done); });
}

void ZorvDataManager::LoadMasterData(const Action& /*failedCB*/, Action onLoaded) {
  onMasterDataLoaded_ = std::move(onLoaded);
  // The flag is spent here: downloaded masters are kept for one load, and a second load without a
  // new download imports the shipped ones again.
  if (!std::exchange(mastersDownloaded_, false)) {
    model_->InitReady();
    // Both shipped masters in one commit: a first start pays one set of disk syncs, and a kill
    // in between leaves neither recorded as imported, so the next start imports both again.
    std::optional<DatabaseBatch> batch;
    // Without a database there is no batch. It ends with this block, so the batch is closed before
    // the caches are built or the callback runs.
    if (database_) batch.emplace(*database_);
    // Version has to come before Game: OnParseEnd for the game master copies the GameVersion that
    // the version master has just brought into the model. The other way round, the player would be
    // given the earlier number.
    ImportShippedMaster(DownloadTypes::Version, "Master/version");
    ImportShippedMaster(DownloadTypes::Game, "Master/game");
  }
  OnCompleteLoadMasterData();
}

void ZorvDataManager::OnCompleteLoadMasterData() {
  if (onMasterDataLoaded_) {
    // Taken out first: the callback may start another load.
    Action loaded = std::exchange(onMasterDataLoaded_, nullptr);
    loaded();
    return;
  }
  CachePlayerData();
  CacheMasterData();
}

void ZorvDataManager::OnParseEnd(DownloadTypes type) {
  ZorvDebug::Log("OnParseEnd[" + DownloadTypeName(type) + "]");
  // The version master leaves before SetReady, so only its cached rows show that it was imported.
  if (type == DownloadTypes::Version) {
    CacheVersionData();
    return;
  }
  model_->SetReady(type);
  if (type != DownloadTypes::Game) {
    ZorvDebug::Log("Unknown download type parsed");
    return;
  }
  ZorvDebug::Log("Game master downloaded");
  // From here on VersionService no longer finds the local master old: with a local 3 and a version
  // master of 5, 3 < 5 becomes 5 < 5. The change is in memory; this method asks for no save.
  model_->PlayerEntity.Value().GameVersion = model_->VersionEntity.GameVersion;
}

void ZorvDataManager::CacheVersionData() {
  GetEntityData<::VersionEntity>("1", model_->VersionEntity, ::VersionEntity::TableName);
  model_->ReleasedResourceList = GetEntityList<ReleasedResourceEntity>(ReleasedResourceEntity::TableName);
}

// The main player record is left out on purpose of order: InitPlayerDAO has read it, and reading
// it again could lose a GameVersion that OnParseEnd set but nothing has saved yet.
void ZorvDataManager::CachePlayerData() {
  // The lists are read anew: what the writer still has of them lands first.
  model_->FinishSaves();
  GetEntityData<::PlayerAnalyticsEntity>("1", model_->PlayerAnalyticsEntity, ::PlayerAnalyticsEntity::TableName);
  model_->PlayerSkinList = GetPlayerEntityCollectionObserver<PlayerSkinEntity>(PlayerSkinEntity::TableName);
  model_->PlayerClearStageList =
      GetPlayerEntityCollectionObserver<PlayerClearStageEntity>(PlayerClearStageEntity::TableName);
}

void ZorvDataManager::CacheMasterData() {
  auto& m = *model_;
  m.ParameterList = GetEntityList<ParameterEntity>(ParameterEntity::TableName);
  m.WordList = GetEntityList<WordEntity>(WordEntity::TableName);
  m.SdkIdsList = GetEntityList<SdkIdsEntity>(SdkIdsEntity::TableName);
  m.PushList = GetEntityList<PushEntity>(PushEntity::TableName);
  m.SkinList = GetEntityList<SkinEntity>(SkinEntity::TableName);
  m.BoxCoinList = GetEntityList<BoxCoinEntity>(BoxCoinEntity::TableName);
  m.StageList = GetEntityList<StageEntity>(StageEntity::TableName);
  // The one list here that does not come from a table: it is read from the JsonData resource.
  m.StageContentList = CreateStageContentList();
  m.GimmickList = GetEntityList<GimmickEntity>(GimmickEntity::TableName);
  m.FieldList = GetEntityList<FieldEntity>(FieldEntity::TableName);
  m.StageOrderList = GetEntityList<StageOrderEntity>(StageOrderEntity::TableName);
  m.BgList = GetEntityList<BgEntity>(BgEntity::TableName);
  m.NPCList = GetEntityList<NPCEntity>(NPCEntity::TableName);
  m.ChallengeList = GetEntityList<ChallengeEntity>(ChallengeEntity::TableName);
  m.GoalList = GetEntityList<GoalEntity>(GoalEntity::TableName);
  m.RouletteList = GetEntityList<RouletteEntity>(RouletteEntity::TableName);
  m.NpcNameList = GetEntityList<NPCNameEntity>(NPCNameEntity::TableName);
  m.GDPRPartnerLinkList = GetEntityList<GDPRPartnerLinkEntity>(GDPRPartnerLinkEntity::TableName);
  m.CountryList = GetEntityList<CountryEntity>(CountryEntity::TableName);
}

// Problems are logged and not thrown. A missing or unreadable resource gives an empty list, and a
// malformed record gives the records before it.
std::vector<StageContentEntity> ZorvDataManager::CreateStageContentList() {
  std::vector<StageContentEntity> list;
  const auto asset = engine::Resources::Load<engine::TextAsset>("JsonData");
  if (!asset) {
    ZorvDebug::LogError("Cannot load JsonData: no such resource");
    return list;
  }
  std::string error;
  const auto root = engine::JsonLimits::Parse(asset->text, &error);
  if (!root) {
    ZorvDebug::LogError("[DB Error] JsonData cannot be read (" + error + "); no stage has sections");
    return list;
  }
  // end() stands for "not found" in both cases, so a root that is not an object and an object
  // without the member fail the same test, and is_array is asked only of a real member.
  const auto datas = root->is_object() ? root->find("StageDatas") : root->end();
  if (datas == root->end() || !datas->is_array()) {
    ZorvDebug::LogError("[DB Error] JsonData has no \"StageDatas\" list; no stage has sections");
    return list;
  }
  for (const auto& record : *datas) {
    auto entity = ReadStageContent(record);
    if (!entity) {
      // Reading stops at the first bad record, so the list's size is the number of good ones
      // before it: with two read, the message names record 3.
      ZorvDebug::LogError("[DB Error] JsonData record " + std::to_string(list.size() + 1) +
                          " is malformed; the stage sections after it are not read");
      break;
    }
    list.push_back(*entity);
  }
  return list;
}

engine::Routine ZorvDataManager::GetMasterDataAsync(DownloadTypes type, Action failedCB) {
  auto request = engine::WebRequest::Get(model_->GetDownloadURL(type));
  request->SetTimeout(MasterDownloadTimeoutSeconds);
  request->SetMaxBytes(MasterDownloadMaxBytes);
  request->Send();
  // A named awaiter: g++ 12 destroys a temporary awaiter of a co_await twice.
  auto untilDone = engine::Wait::Until([request] { return request->isDone(); });
  co_await untilDone;
  const auto result = request->result();
  // Other results go on to OnSuccessMasterDataDownload, which tests the response code and the body
  // itself.
  if (result == engine::WebRequest::Result::ConnectionError ||
      result == engine::WebRequest::Result::DataProcessingError) {
    if (failedCB) failedCB();
    MasterDownLoadErrorHandring(
        {request->isTimedOut() ? MasterDownloadError::Kind::Timeout : MasterDownloadError::Kind::WebRequest,
         request->error()});
    co_return;
  }
  auto importing = OnSuccessMasterDataDownload(type, request, failedCB);
  co_await importing;
}

engine::Routine ZorvDataManager::DownloadMasterData() {
  mastersDownloaded_ = false;
  model_->InitReady();
  bool failed = false;
  // The same order as for the shipped masters, and for the same reason: the game master's end
  // reads the version master's number. If the first fails, the second is not tried.
  for (const DownloadTypes type : {DownloadTypes::Version, DownloadTypes::Game}) {
    // Capturing `failed` by reference holds because it lives in this routine's frame, which stays
    // suspended until the download has ended. The callback is the only sign of failure, as the
    // routine returns no value.
    auto download = GetMasterDataAsync(type, [&failed] { failed = true; });
    co_await download;
    if (failed) {
      ZorvDebug::LogError("[ZorvDataManager] the " + DownloadTypeName(type) +
                          " master could not be downloaded; the shipped masters are used");
      co_return;
    }
  }
  ZorvDebug::Log("the downloaded masters are in use");
  // Reached only when both masters were imported. After a failure the flag keeps the false set at
  // the start, even if the version master is already in the tables.
  mastersDownloaded_ = true;
}

// Runs once the request has ended without a connection or processing error, which does not yet
// mean a usable answer. The status, an empty body and the parser's refusal are tested in turn, and
// each failing branch calls failedCB once.
engine::Routine ZorvDataManager::OnSuccessMasterDataDownload(DownloadTypes type,
                                                             std::shared_ptr<engine::WebRequest> request,
                                                             Action failedCB) {
  const std::string name = DownloadTypeName(type);
  if (request->responseCode() != 200) {
    if (failedCB) failedCB();
    MasterDownLoadErrorHandring(
        {MasterDownloadError::Kind::Other, "responseCode=" + std::to_string(request->responseCode())});
  } else if (request->text().empty()) {
    if (failedCB) failedCB();
    MasterDownLoadErrorHandring(
        {MasterDownloadError::Kind::Other, name + " Master Download Failed [receivedData.text is empty]"});
  } else if (!parser_->StartParseDownloadedData(type, request->text(),
                                                [this](DownloadTypes done) { OnParseEnd(done); })) {
    // A body that is not a master text, or one the game cannot compute with, imports nothing:
    // the tables keep what they hold.
    if (failedCB) failedCB();
  }
  // Nothing above awaits, so this statement is what makes the function a coroutine that can return
  // a Routine.
  co_return;
}

// Only logs; telling the caller is the part of failedCB. Each prefix opens a bracket that the last
// line closes, so a 404 reads "[Master] download failed: [responseCode=404]".
void ZorvDataManager::MasterDownLoadErrorHandring(const MasterDownloadError& exception) {
  const char* prefix = exception.kind == MasterDownloadError::Kind::Timeout ? "[Master] download failed: timed out ["
                       : exception.kind == MasterDownloadError::Kind::WebRequest
                           ? "[Master] download failed: network error ["
                           : "[Master] download failed: [";
  ZorvDebug::LogError(prefix + exception.message + "]");
}
