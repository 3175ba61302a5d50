/*
 * Runs the data layer against real files in temporary folders and checks tables, caches and log
 * lines after a start, a restart, damage and a download. Most tests go through DataStart, which
 * stands for one process: it sets the persistent-data path, creates the manager in a runtime of
 * its own, and Boot takes it from the key file to the loaded masters. The folder belongs to the
 * test, so a second DataStart finds what the first one saved. Paths, resources and the captured
 * log are shared across starts, so tests reset or clear them between steps.
 */
#include "game/data/Entities.h"
#include "game/data/ZorvDataManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "DataTestSupport.h"
#include "GameDatabaseFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/platform/Resources.h"
#include "game/boot/ZorvGameManager.h"
#include "game/core/URL.h"
#include "game/core/ZorvAppVersion.h"
#include "game/data/DatabaseHealth.h"
#include "game/data/SaveFileUtility.h"
#include "support/DeepJson.h"
#include "support/LogCapture.h"
#include "support/TestHttpServer.h"

namespace {

// The macro has to be a string literal, as it is joined to "/assets" at compile time.
const std::filesystem::path kPackage = PLIMBO_SOURCE_DIR "/assets";

// The flags are passed as pointers because the routine runs on over later frames, so they must
// outlive it. `finished` is set after a failed download as well as a good one; read `failed` only
// once `finished` is true.
engine::Routine Download(ZorvDataManager* manager, DownloadTypes type, bool* failed, bool* finished) {
  auto download = manager->GetMasterDataAsync(type, [failed] { *failed = true; });
  co_await download;
  *finished = true;
}

// One process start of the data layer over a persistent-data folder: a runtime with the data
// manager's object.
class DataStart {
 public:
  // `runtime_` is a member, so it already exists when this body creates the game object. The path
  // is set before the manager is added, and resources registered by an earlier start are dropped
  // first.
  explicit DataStart(const TempDir& data) {
    engine::Application::SetPersistentDataPath(data.path());
    engine::Resources::Clear();
    auto* object = engine::GameObject::Create("ZorvDataManager");
    manager_ = object->AddComponent<ZorvDataManager>();
  }
  // The body runs before the members are destroyed, so the path is already reset when the runtime
  // goes.
  ~DataStart() { engine::Application::SetPersistentDataPath({}); }

  ZorvDataManager& Manager() { return *manager_; }
  ZorvDataManagerModel& Model() { return *manager_->ZorvDataManagerModel(); }

  // Steps frames until `done` holds (web requests complete between frames).
  template <typename Predicate>
  bool StepUntil(Predicate done, std::chrono::seconds limit = std::chrono::seconds(10)) {
    // The limit is real time, not frame time: a web request takes real milliseconds however many
    // sixtieths of a second the frames have counted.
    const auto end = std::chrono::steady_clock::now() + limit;
    // The predicate is asked before the clock, so a condition that already holds returns true
    // without stepping a frame.
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      runtime_.Step(1.0 / 60.0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // The start-up road of the data layer: key file, player tables, masters, caches.
  bool Boot() {
    // The copy is a routine that needs frames, hence the stepping after it. The answer of Boot
    // comes from InitPlayerDAO, once the copy has finished or five seconds have passed; when it is
    // false the masters are not loaded.
    manager_->StartRoutine(manager_->CopyDataFile());
    StepUntil([this] { return manager_->IsDataFileCopyFinished(); }, std::chrono::seconds(5));
    if (!manager_->InitPlayerDAO()) return false;
    manager_->LoadMasterData({});
    return true;
  }

 private:
  // Declared before the manager pointer and destroyed with the start. The pointer is not deleted
  // here, since the component was added to a game object.
  engine::Runtime runtime_;
  ZorvDataManager* manager_ = nullptr;
};

class ZorvDataManagerTest : public ::testing::Test {
 protected:
  TempDir data_;
  LogCapture log_;

  std::string DataFile(const std::string& name) const { return FileIn(data_, name); }
  // Reads the key from the copy in the data folder, so a start must have put the key file there
  // first.
  std::string GameKey() const { return SaveFileUtility::ReadKeyEntry(DataFile("Data.bytes"), "DBKey"); }
};

}  // namespace

TEST_F(ZorvDataManagerTest, FirstStartCreatesTablesImportsBothMastersAndReadsEveryCache) {
  DataStart start(data_);
  ASSERT_TRUE(start.Boot());
  EXPECT_EQ(ReadWholeFile(DataFile("Data.bytes")),
            ReadWholeFile((engine::Application::dataPath() / "Data/Data.bytes").string()));
  auto& model = start.Model();
  EXPECT_EQ(model.PlayerEntity.Value().PlayerName, "Player");
  EXPECT_EQ(model.PlayerSkinList.Count(), 1u);
  EXPECT_EQ(model.VersionEntity.Id, 1);
  EXPECT_GT(model.VersionEntity.GameVersion, 0);
  EXPECT_EQ(model.PlayerEntity.Value().GameVersion, model.VersionEntity.GameVersion);
  // After a start from the packaged masters the Game type counts as ready and the Version type
  // does not, although the version row has been read by then.
  EXPECT_TRUE(model.IsReady(DownloadTypes::Game));
  EXPECT_FALSE(model.IsReady(DownloadTypes::Version));
  for (const size_t count :
       {model.ParameterList.size(), model.WordList.size(), model.SkinList.size(), model.StageList.size(),
        model.StageContentList.size(), model.StageOrderList.size(), model.GimmickList.size(), model.FieldList.size(),
        model.NPCList.size(), model.RouletteList.size(), model.NpcNameList.size(), model.CountryList.size(),
        model.BoxCoinList.size(), model.ReleasedResourceList.size()}) {
    EXPECT_GT(count, 0u);
  }
  EXPECT_EQ(log_.Count("[DB Error]"), 0);
  // The streamed message is evaluated only when the check fails, and then at least one entry
  // exists, so back() is not called on an empty log.
  EXPECT_EQ(log_.CountLevel(engine::LogLevel::Error), 0) << log_.Entries().back().message;
}

TEST_F(ZorvDataManagerTest, SecondStartKeepsProgressAndRefreshesTheKeyFile) {
  {
    DataStart start(data_);
    ASSERT_TRUE(start.Boot());
    start.Model().PlayerEntity.Value().Coin = 777;
    ASSERT_EQ(start.Model().SavePlayerEntity(), 0);
  }
  // A copy left by an older build, same keys in another layout.
  const std::string packaged = ReadWholeFile((engine::Application::dataPath() / "Data/Data.bytes").string());
  // The leading space leaves the JSON and its keys the same but changes the bytes. Equality with
  // the packaged file after the start therefore shows that the copy was replaced, while the
  // unchanged key still opens the saved database.
  WriteWholeFile(DataFile("Data.bytes"), " " + packaged);
  DataStart start(data_);
  ASSERT_TRUE(start.Boot());
  EXPECT_EQ(ReadWholeFile(DataFile("Data.bytes")), packaged);
  EXPECT_EQ(start.Model().PlayerEntity.Value().Coin, 777);
  EXPECT_EQ(start.Model().PlayerSkinList.Count(), 1u);
}

TEST_F(ZorvDataManagerTest, ADatabaseThatDoesNotOpenIsNamedAndLeftAlone) {
  // Unlike an empty file, which starts a new player, a file with content that is no database has
  // to fail the start and keep its bytes.
  std::string garbage(4096, 'x');
  WriteWholeFile(DataFile("tmp.png"), garbage);
  DataStart start(data_);
  EXPECT_FALSE(start.Boot());
  EXPECT_TRUE(log_.Contains("[DB Error] the game database " + DataFile("tmp.png") + " cannot be used"));
  EXPECT_EQ(ReadWholeFile(DataFile("tmp.png")), garbage);
}

// Damage to a master page is never written into: the start carries the progress into a new
// file, keeps the damaged one aside, imports the masters again and goes on.
TEST_F(ZorvDataManagerTest, ADamagedMasterPageMovesTheProgressIntoANewFileAndTheStartGoesOn) {
  {
    DataStart start(data_);
    ASSERT_TRUE(start.Boot());
    start.Model().PlayerEntity.Value().Coin = 4321;
    ASSERT_EQ(start.Model().SavePlayerEntity(), 0);
  }
  // The first start has ended with its scope, so its manager is gone before the page is damaged.
  // The bytes are read after the damage, because the file kept aside must match the damaged state
  // and not the healthy one.
  CorruptFirstPageOf(DataFile("tmp.png"), "word", GameKey());
  const std::string damaged = ReadWholeFile(DataFile("tmp.png"));
  log_.Clear();

  DataStart start(data_);
  ASSERT_TRUE(start.Boot());
  // No problem is reported although damage was found, since the start now runs on the rebuilt
  // file; RebuiltFrom holds the path of the one kept aside.
  EXPECT_TRUE(start.Manager().DatabaseProblem().IsNone());
  const std::string aside = start.Manager().RebuiltFrom();
  ASSERT_FALSE(aside.empty());
  EXPECT_EQ(ReadWholeFile(aside), damaged);
  EXPECT_TRUE(log_.Contains("has damaged pages outside the player's tables"));
  EXPECT_EQ(start.Model().PlayerEntity.Value().Coin, 4321);
  EXPECT_GT(start.Model().WordList.size(), 0u) << "the masters are imported again";
  EXPECT_EQ(start.Model().PlayerSkinList.Count(), 1u);
  start.Manager().Database()->Reset();
  EXPECT_TRUE(DatabaseHealth::Check(*start.Manager().Database()).IsNone());
}

// Damage to the progress stops the start with the file named; nothing is written into it.
TEST_F(ZorvDataManagerTest, ADamagedPlayerPageStopsTheStartAndLeavesTheFileAsItIs) {
  {
    DataStart start(data_);
    ASSERT_TRUE(start.Boot());
  }
  // The table decides the outcome: the same damage in `word` is recovered from by importing again,
  // but `player_skin` holds progress that no master can restore.
  CorruptFirstPageOf(DataFile("tmp.png"), "player_skin", GameKey());
  const std::string damaged = ReadWholeFile(DataFile("tmp.png"));
  DataStart start(data_);
  EXPECT_FALSE(start.Boot());
  EXPECT_EQ(start.Manager().DatabaseProblem().kind, DatabaseProblem::Kind::PlayerTablesDamaged);
  EXPECT_EQ(start.Manager().DatabaseProblem().file, DataFile("tmp.png"));
  EXPECT_EQ(ReadWholeFile(DataFile("tmp.png")), damaged);
}

TEST_F(ZorvDataManagerTest, WithoutAUsableKeyFileNoDatabaseIsWritten) {
  struct Case {
    const char* name;
    std::string keyFile;  // in the package; empty: none
    const char* logged;
  };
  for (const Case& c :
       {Case{"missing", "", "Data.bytes"}, Case{"not a key file", "garbage{", "the packaged key file is not usable"},
        Case{"no database key", R"({"ServerTimeKey": "00", "ServerTimeIV": "00"})",
             "the packaged key file is not usable (it has no DBKey text)"}}) {
    SCOPED_TRACE(c.name);
    // Each case gets fresh folders, so neither a key file nor a database from the case before can
    // help it start.
    TempDir data;
    TempDir package;
    // The built-in data is copied from the real package, which leaves the key file as the one
    // thing that differs between the cases.
    std::filesystem::copy(kPackage / "BuildIn", package / "BuildIn", std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(package / "Data");
    if (!c.keyFile.empty()) WriteWholeFile((package / "Data/Data.bytes").string(), c.keyFile);
    // The data path is global, so it is set before the start is created and put back once that
    // start has been destroyed.
    engine::Application::SetDataPath(package.path());
    log_.Clear();
    {
      DataStart start(data);
      EXPECT_FALSE(start.Boot());
    }
    engine::Application::SetDataPath({});
    EXPECT_TRUE(log_.Contains(c.logged));
    EXPECT_TRUE(log_.Contains("no database key is available"));
    EXPECT_FALSE(std::filesystem::exists(data / "tmp.png"));
  }
}

TEST_F(ZorvDataManagerTest, TableReadsStopAtTheFirstBadRowAndCountPlayerRows) {
  DataStart start(data_);
  ASSERT_TRUE(start.Boot());
  auto& manager = start.Manager();
  BaseDAO* reader = manager.GetBaseDAO("skin");
  // RebuildTable takes its data by column, so the ten rows are turned: columns[c] collects cell c
  // of each row, giving eight lists of ten texts.
  std::vector<std::vector<std::string>> columns(8);
  for (int id = 1; id <= 10; ++id) {
    const std::vector<std::string> row = {std::to_string(id), "Skin", "1", "1", "1", id == 4 ? "" : "100", "", ""};
    for (size_t c = 0; c < row.size(); ++c) columns[c].push_back(row[c]);
  }
  // The coin column takes no binding, so row 4 (and every other) gets NULL there; fill the rest.
  ASSERT_EQ(reader->RebuildTable(
                {"INTEGER PRIMARY KEY NOT NULL", "TEXT NOT NULL", "INTEGER NOT NULL", "INTEGER NOT NULL",
                 "INTEGER NOT NULL", "INTEGER", "TEXT NOT NULL", "TEXT NOT NULL"},
                {"id", "name", "skin_type", "sort_order", "release_order", "coin", "version_ios", "version_android"},
                columns),
            0);
  ASSERT_TRUE(manager.GetBaseDAO("skin")->ExecuteQuery("UPDATE skin SET coin = 100 WHERE id <> 4;").Empty());
  log_.Clear();
  const auto skins = manager.GetEntityList<SkinEntity>("skin");
  // Ids 1 to 3 convert, row 4 fails on its NULL coin and the read ends there, so ids 5 to 10 are
  // missing too. Both messages appear once, which shows that no later row was tried.
  EXPECT_EQ(skins.size(), 3u);
  EXPECT_EQ(log_.Count("[DB Error] cannot set up the table skin: check its data"), 1);
  EXPECT_EQ(log_.Count("ConvertToEntity<T>: converting to SkinEntity failed"), 1);

  PlayerSkinEntity skin;
  auto& owned = start.Model().PlayerSkinList;
  for (int i = 0; i < 2; ++i) {
    // The index is taken anew before each Add. With the seeded skin the two additions make three
    // rows, and the collection read back offers 4 as its next index.
    skin.Id = owned.CreateIndex();
    owned.Add(skin);
  }
  ASSERT_EQ(start.Model().SavePlayerSkinData(), 0);
  log_.Clear();
  const auto observer = manager.GetPlayerEntityCollectionObserver<PlayerSkinEntity>("player_skin");
  EXPECT_TRUE(log_.Contains("player_skin: EntityList.Count=3"));
  EXPECT_EQ(observer.CreateIndex(), 4);
  // Creating an index on the freshly read collection does not mark it as accessed since its last
  // save.
  EXPECT_FALSE(observer.AccessedAfterSave());
}

TEST_F(ZorvDataManagerTest, MissingSingleRowsGiveDefaults) {
  DataStart start(data_);
  ASSERT_TRUE(start.Boot());
  auto& manager = start.Manager();
  // Only the rows go and the tables stay, so the calls below meet a readable table without its
  // single row. They repeat two steps of the start by hand.
  manager.GetBaseDAO("version_info")->ExecuteQuery("DELETE FROM version_info;");
  manager.GetBaseDAO("player_info")->ExecuteQuery("DELETE FROM player_info;");
  log_.Clear();
  manager.CacheVersionData();
  ASSERT_TRUE(manager.InitPlayerDAO());
  EXPECT_EQ(start.Model().VersionEntity.GameVersion, 0);
  EXPECT_EQ(start.Model().PlayerEntity.Value().CurrentStageNum, 1);
  EXPECT_TRUE(log_.Contains("[DB Error] version_info has no row 1"));
}

TEST_F(ZorvDataManagerTest, MasterDownloads) {
  // Declared before the start so that it is destroyed after it and stays up for as long as the
  // manager exists.
  TestHttpServer server;
  const std::string master =
      R"({"gameMaster": {"npc_name": [{"id": "id", "name": "name"},
          {"id": "INTEGER PRIMARY KEY NOT NULL", "name": "TEXT NOT NULL"}, {"id": 1, "name": "Downloaded"}]}})";
  server.SetRoute("/prd/game", {200, master});
  server.SetRoute("/prd/version", {200, ""});
  server.SetRoute("/slow/game", {200, master, std::chrono::milliseconds(3000)});
  DataStart start(data_);
  ASSERT_TRUE(start.Boot());
  auto& manager = start.Manager();
  // One second is well below the three seconds the slow route waits, and both fit into the ten
  // seconds StepUntil allows.
  manager.MasterDownloadTimeoutSeconds = 1;
  // The player's MasterEnv fills {0} and the download type {1}: "prd" with Game asks for
  // /prd/game, while "test" has no route and gets a 404.
  start.Model().SetMasterUrlFormat(server.url("/{0}/{1}"));

  struct Case {
    const char* name;
    std::string env;
    DownloadTypes type;
    bool fails;
    const char* logged;
  };
  const std::vector<Case> cases = {
      {"imported", "prd", DownloadTypes::Game, false, "Game master downloaded"},
      {"404", "test", DownloadTypes::Game, true, "[Master] download failed: [responseCode=404]"},
      {"empty body", "prd", DownloadTypes::Version, true,
       "[Master] download failed: [Version Master Download Failed [receivedData.text is empty]]"},
      {"time-out", "slow", DownloadTypes::Game, true, "[Master] download failed: timed out ["},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log_.Clear();
    start.Model().PlayerEntity.Value().MasterEnv = c.env;
    bool failed = false;
    bool finished = false;
    manager.StartRoutine(Download(&manager, c.type, &failed, &finished));
    ASSERT_TRUE(start.StepUntil([&finished] { return finished; }));
    EXPECT_EQ(failed, c.fails);
    EXPECT_TRUE(log_.Contains(c.logged)) << log_.Entries().back().message;
  }
  // The good download ran first and three failures followed on the same start. One row named
  // "Downloaded" shows that the import replaced the packaged names and that the failures left the
  // table alone.
  const auto names = manager.GetEntityList<NPCNameEntity>("npc_name");
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].Name, "Downloaded");
}

TEST_F(ZorvDataManagerTest, DeeplyNestedDownloadsAndStageSectionsAreRefused) {
  TestHttpServer server;
  server.SetRoute("/prd/game", {200, R"({"gameMaster": {"npc_name": )" + NestedArrays(kHostileDepth) + "}}"});
  DataStart start(data_);
  ASSERT_TRUE(start.Boot());
  auto& manager = start.Manager();
  const auto namesBefore = manager.GetEntityList<NPCNameEntity>("npc_name");
  start.Model().SetMasterUrlFormat(server.url("/{0}/{1}"));
  start.Model().PlayerEntity.Value().MasterEnv = "prd";
  log_.Clear();
  bool failed = false;
  bool finished = false;
  manager.StartRoutine(Download(&manager, DownloadTypes::Game, &failed, &finished));
  ASSERT_TRUE(start.StepUntil([&finished] { return finished; }));
  EXPECT_TRUE(failed);
  EXPECT_TRUE(log_.Contains("the Game master text cannot be read (nested deeper than 256 levels)"));
  EXPECT_EQ(manager.GetEntityList<NPCNameEntity>("npc_name").size(), namesBefore.size());

  // Registered after the start, which has built its stage list by then, so only the direct call
  // below reads this text. It is unregistered at the end to keep it from later tests.
  engine::Resources::Register<engine::TextAsset>(
      "JsonData",
      std::make_shared<engine::TextAsset>("JsonData", R"({"StageDatas": )" + NestedArrays(kHostileDepth) + "}"));
  EXPECT_TRUE(manager.CreateStageContentList().empty());
  EXPECT_TRUE(log_.Contains("JsonData cannot be read (nested deeper than 256 levels)"));
  engine::Resources::Unregister<engine::TextAsset>("JsonData");
}

TEST_F(ZorvDataManagerTest, DownloadAddressWithoutAServerIsOnlyTheTimeStamp) {
  DataStart start(data_);
  ASSERT_TRUE(URL::MASTER_URL.empty());
  const std::string url = start.Model().GetDownloadURL(DownloadTypes::Game);
  // Searching backwards from position 0 can match only at the very beginning, so this is a prefix
  // test; substr(3) then leaves the number behind "?t=".
  ASSERT_EQ(url.rfind("?t=", 0), 0u) << url;
  EXPECT_GT(std::stoll(url.substr(3)), 1600000000);
}

// The start-up road as the game manager drives it: key file, player tables, masters, caches,
// services; a second start on the same folder keeps the player's progress.
TEST_F(ZorvDataManagerTest, GameManagerRoadBuildsEveryCacheOnceAndKeepsProgress) {
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start == 0 ? "first start" : "second start");
    engine::Runtime runtime;
    engine::Application::SetPersistentDataPath(data_.path());
    auto* game = engine::GameObject::Create("ZorvGameManager")->AddComponent<ZorvGameManager>();
    auto* data = engine::GameObject::Create("ZorvDataManager")->AddComponent<ZorvDataManager>();
    game->InitSetting();
    // Ends as soon as the setting is done, or after 60 frames, one second of frame time. A copy
    // that did not finish shows in the checks that follow.
    for (int frame = 0; frame < 60 && !game->IsSetting(); ++frame) {
      runtime.Step(1.0 / 60.0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(data->IsDataFileCopied());
    ASSERT_NE(data->PlayerDAO(), nullptr);
    // No frame is stepped between this call and the checks, so the masters and caches have to be
    // in place when it returns.
    game->LoadMasterDataAsync({});
    EXPECT_TRUE(game->IsInitialized());
    EXPECT_TRUE(game->HasMasterCashe());
    auto& model = *data->ZorvDataManagerModel();
    EXPECT_FALSE(model.ParameterList.empty());
    EXPECT_EQ(model.PlayerEntity.Value().OldAppVersion, ZorvAppVersion::GetAppVersion());
    if (start == 0) {
      model.PlayerEntity.Value().Coin = 321;
      ASSERT_EQ(model.SavePlayerData(), 0);
    } else {
      EXPECT_EQ(model.PlayerEntity.Value().Coin, 321);
    }
    // The log is not cleared between the two passes, so the second count covers both starts.
    EXPECT_EQ(log_.Count("[DB Error]"), 0);
  }
  engine::Application::SetPersistentDataPath({});
}
