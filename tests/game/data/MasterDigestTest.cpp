// A start imports a master text only when the database does not already hold it as it is: the
// same shipped text is kept, a changed, new or downloaded one is imported, and tables that lost
// their rows since are filled again.
#include "game/data/MasterDigest.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "DataManagerStart.h"
#include "DataTestSupport.h"
#include "GameDatabaseFixture.h"
#include "engine/platform/Application.h"
#include "engine/platform/Resources.h"
#include "engine/platform/TextAsset.h"
#include "game/core/ZorvResource.h"
#include "game/data/SaveFileUtility.h"
#include "game/data/SqlCipher.h"
#include "game/data/SqlStatement.h"
#include "game/data/entity/StageEntity.h"
#include "game/data/entity/WordEntity.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

std::string ShippedGameMaster() {
  return ReadWholeFile((engine::Application::dataPath() / "BuildIn/Master/game.json").string());
}

// The shipped game master with the word "rank_none" saying `text`.
std::string GameMasterWithRankNone(const std::string& text) {
  auto master = nlohmann::ordered_json::parse(ShippedGameMaster());
  for (auto& row : master["gameMaster"]["word"]) {
    if (row.value("keyword", "") == "rank_none") row["text"] = text;
  }
  return master.dump();
}

class MasterDigestTest : public ::testing::Test {
 protected:
  // One start of the data layer; `shipped` stands in for the packaged game master.
  std::unique_ptr<DataManagerStart> Start(const std::optional<std::string>& shipped = std::nullopt) {
    auto start = std::make_unique<DataManagerStart>(data_.path());
    if (shipped) {
      engine::Resources::Register<engine::TextAsset>(ZorvResource::FullPath("Master/game"),
                                                     std::make_shared<engine::TextAsset>("game", *shipped));
    }
    EXPECT_TRUE(start->Boot());
    return start;
  }
  // Bumped by every table dropped or created: an import changes it, a start that keeps the
  // tables does not.
  static int SchemaVersion(DataManagerStart& start) { return Query(start, "PRAGMA schema_version;"); }
  static int Query(DataManagerStart& start, const std::string& sql) {
    EncryptedDatabase& database = *start.Manager().Database();
    EXPECT_EQ(database.Acquire(), SQLITE_OK);
    SqlStatement statement;
    EXPECT_EQ(statement.Prepare(database.Handle(), sql), SQLITE_OK) << sql;
    const int value = statement.Step() == SQLITE_ROW ? statement.ColumnInt(0) : -1;
    statement.Finalize();
    database.Release();
    return value;
  }
  static void Run(DataManagerStart& start, const std::string& sql) {
    EncryptedDatabase& database = *start.Manager().Database();
    ASSERT_EQ(database.Acquire(), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(database.Handle(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    database.Release();
  }
  static std::string RankNone(DataManagerStart& start) {
    for (const auto& word : start.Model().WordList) {
      if (word.Keyword == "rank_none") return word.Text;
    }
    return "";
  }

  TempDir data_;
  LogCapture log_;
};

}  // namespace

TEST(MasterDigest, IsTheSha256OfTheText) {
  EXPECT_EQ(MasterDigest::Of(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(MasterDigest::Of("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

// The second start keeps the tables and still builds every cache from them.
TEST_F(MasterDigestTest, AnUnchangedShippedMasterIsNotImportedAgain) {
  int schema = 0;
  std::string rankNone;
  {
    auto first = Start();
    schema = SchemaVersion(*first);
    rankNone = RankNone(*first);
  }
  auto second = Start();
  EXPECT_EQ(SchemaVersion(*second), schema) << "no table was dropped or made";
  auto& model = second->Model();
  EXPECT_EQ(RankNone(*second), rankNone);
  EXPECT_GT(model.StageList.size(), 0u);
  EXPECT_GT(model.VersionEntity.GameVersion, 0);
  EXPECT_EQ(model.PlayerEntity.Value().GameVersion, model.VersionEntity.GameVersion);
  EXPECT_TRUE(model.IsReady(DownloadTypes::Game));
  EXPECT_EQ(log_.Count("[DB Error]"), 0);
}

// A downloaded text is imported, and the shipped one after it is imported again, as is a
// changed shipped text.
TEST_F(MasterDigestTest, AChangedOrDownloadedMasterIsImported) {
  std::string shipped;
  {
    auto first = Start();
    shipped = RankNone(*first);
    ASSERT_NE(shipped, "#123456");
    // As a download imports it.
    ASSERT_TRUE(first->Manager().ZorvParseManager()->StartParseData(DownloadTypes::Game,
                                                                    GameMasterWithRankNone("#123456"), {}));
  }
  {
    auto second = Start();
    EXPECT_EQ(RankNone(*second), shipped) << "the shipped text differs from the downloaded one";
  }
  auto changed = Start(GameMasterWithRankNone("#654321"));
  EXPECT_EQ(RankNone(*changed), "#654321");
}

// Unchanged text, but a table dropped or emptied since (by an older build, or by hand): the
// text is imported again.
TEST_F(MasterDigestTest, ATableThatLostItsRowsIsFilledAgain) {
  size_t stages = 0;
  {
    auto first = Start();
    stages = first->Model().StageList.size();
    Run(*first, "DROP TABLE word;");
    Run(*first, "DELETE FROM stage WHERE id > 3;");
  }
  auto second = Start();
  EXPECT_EQ(second->Model().StageList.size(), stages);
  EXPECT_FALSE(RankNone(*second).empty());
}

// Damage to the record itself is damage outside the progress: the progress moves into a new
// file, which has no record, and the masters are imported into it.
TEST_F(MasterDigestTest, ADamagedRecordMeansANewFileAndAFreshImport) {
  { auto first = Start(); }
  const std::string file = (data_ / "tmp.png").string();
  CorruptFirstPageOf(file, MasterDigest::TableName, SaveFileUtility::ReadKeyEntry(data_ / "Data.bytes", "DBKey"));
  auto second = Start();
  EXPECT_FALSE(second->Manager().RebuiltFrom().empty());
  EXPECT_FALSE(RankNone(*second).empty());
  EXPECT_GT(second->Model().StageList.size(), 0u);
}

// A text one of whose tables was refused is not taken as imported: the next start tries it
// again (the other tables are in).
TEST_F(MasterDigestTest, AnImportWithARefusedTableIsTriedAgain) {
  auto master = nlohmann::ordered_json::parse(ShippedGameMaster());
  master["gameMaster"]["extra"] =
      nlohmann::ordered_json::array({{{"id", "id"}}, {{"id", "INTEGER; DROP TABLE word"}}, {{"id", 1}}});
  const std::string text = master.dump();
  int schema = 0;
  {
    auto first = Start(text);
    schema = SchemaVersion(*first);
    EXPECT_FALSE(RankNone(*first).empty());
  }
  auto second = Start(text);
  EXPECT_GT(SchemaVersion(*second), schema);
  EXPECT_TRUE(log_.Contains("master table extra was not imported"));
}

// A master text cannot overwrite the record of what was imported.
TEST_F(MasterDigestTest, AMasterCannotReplaceTheImportRecord) {
  auto master = nlohmann::ordered_json::parse(ShippedGameMaster());
  master["gameMaster"]["Master_Digest"] =
      nlohmann::ordered_json::array({{{"kind", "kind"}}, {{"kind", "TEXT"}}, {{"kind", "Game"}}});
  auto start = Start(master.dump());
  EXPECT_TRUE(
      log_.Contains("master table Master_Digest was not imported (a master may not replace the import record)"));
}

// A first start imports both shipped masters in one commit; when that commit does not go in,
// neither master is recorded as imported, and the next start imports both.
TEST_F(MasterDigestTest, BothShippedMastersGoInOneCommitAndOneThatFailsLeavesNeitherRecorded) {
  {
    DataManagerStart first(data_.path());
    ASSERT_TRUE(first.OpenPlayerTables());
    EncryptedDatabase& database = *first.Manager().Database();
    ASSERT_EQ(database.Acquire(), SQLITE_OK);
    int commits = 0;
    // A commit hook that answers non-zero turns the commit into a rollback.
    sqlite3_commit_hook(
        database.Handle(), [](void* count) { return ++*static_cast<int*>(count); }, &commits);
    first.Manager().LoadMasterData({});
    sqlite3_commit_hook(database.Handle(), nullptr, nullptr);
    database.Release();
    EXPECT_EQ(commits, 1);
    // Nothing of the import is in, not even the table of its records.
    EXPECT_EQ(
        Query(first, std::string("SELECT count(*) FROM sqlite_master WHERE name = '") + MasterDigest::TableName + "';"),
        0);
  }
  auto second = Start();
  EXPECT_EQ(Query(*second, std::string("SELECT count(*) FROM ") + MasterDigest::TableName + ";"), 2);
  EXPECT_GT(second->Model().VersionEntity.GameVersion, 0);
  EXPECT_GT(second->Model().StageList.size(), 0u);
}
