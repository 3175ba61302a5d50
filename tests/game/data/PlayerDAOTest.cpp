/*
 * Exercises the table access for player records against an encrypted database file in a temporary
 * folder. First starts create and seed the tables, later starts add columns that an older table
 * lacks, and saves write either the single player record or a whole observed list. The tests read
 * the tables back through a separate BaseDAO on the same database, so they check what was stored
 * and not what the saving object remembers. Calls that write answer 0 on success. InitPlayerDAO
 * has to run before the saves, because it makes the table they write to.
 */
#include "game/data/PlayerDAO.h"

#include <functional>

#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "game/data/BaseDAO.h"
#include "game/data/SqlCipher.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/data/entity/ParameterEntity.h"
#include "support/LogCapture.h"

namespace {

class PlayerDAOTest : public ::testing::Test {
 protected:
  // Declared before `database_`, whose initializer needs the folder. Members are destroyed in
  // reverse order, so the folder also outlives the fixture's hold on the database.
  TempDir folder_;
  std::shared_ptr<EncryptedDatabase> database_ = OpenTestDatabase(FileIn(folder_, "tmp.png"));
  ZorvDataManagerModel model_;
  LogCapture log_;

  // A new reader for each call leaves the table name set on the object under test alone.
  DataTable Rows(const std::string& table) {
    BaseDAO reader(database_);
    reader.SetTableName(table);
    return reader.GetAllData();
  }

  // Rewrites player_info with only the columns `keep` lets through, as a version that had just
  // those wrote it; the player's coins are 321.
  void RewritePlayerTableAsAnOlderVersion(const std::function<bool(size_t index, const std::string&)>& keep) {
    // Starts from a complete, seeded table of the current layout and cuts it down, so names and
    // attributes come from the real schema.
    PlayerDAO old(database_);
    old.InitPlayerDAO<PlayerEntity>();
    BaseDAO reader(database_);
    reader.SetTableName("player_info");
    // The seed has 0 coins, so 321 later tells a row that was carried over from one that was
    // seeded again.
    ASSERT_EQ(reader.UpdateBySentence("coin = ?", "id = 1", {"321"}), 0);
    std::vector<std::string> names, attributes;
    // A name and its attribute share an index in the two lists; both are pushed or both skipped,
    // which keeps them paired for the rebuild.
    for (size_t c = 0; c < old.ColumnNameList().size(); ++c) {
      if (!keep(c, old.ColumnNameList()[c])) continue;
      names.push_back(old.ColumnNameList()[c]);
      attributes.push_back(old.ColumnAttributeList()[c]);
    }
    const DataTable rows = reader.GetAllData();
    std::vector<std::vector<std::string>> values;
    for (const std::string& name : names) {
      // RebuildTable takes texts, so each cell is turned into one: a text stays as it is, a real
      // becomes "1" whatever it held, and anything else must be an int32_t, or std::get throws.
      const DbValue& cell = rows[0][name];
      values.push_back({std::holds_alternative<std::string>(cell) ? std::get<std::string>(cell)
                        : std::holds_alternative<double>(cell)    ? "1"
                                                                  : std::to_string(std::get<int32_t>(cell))});
    }
    // The column count read back afterwards proves the table really has the reduced layout;
    // otherwise the upgrade tests would pass with nothing to upgrade.
    ASSERT_EQ(reader.RebuildTable(attributes, names, values), 0);
    ASSERT_EQ(reader.GetAllData().Columns().size(), names.size());
  }

  ::PlayerEntity ReadPlayer() {
    // EXPECT is used because ASSERT needs a function returning void. A row that does not convert
    // gives a default record, so callers should compare a value that differs from the default.
    const DataTable rows = Rows("player_info");
    EXPECT_EQ(rows.RowCount(), 1u);
    return model_.ConvertToEntity<::PlayerEntity>(rows[0]).value_or(::PlayerEntity{});
  }
};

}  // namespace

TEST_F(PlayerDAOTest, FirstStartCreatesAndSeedsTheFourTables) {
  PlayerDAO player(database_), analytics(database_), skin(database_), stage(database_);
  EXPECT_EQ(player.InitPlayerDAO<PlayerEntity>(), 0);
  EXPECT_EQ(analytics.InitPlayerDAO<PlayerAnalyticsEntity>(), 0);
  EXPECT_EQ(skin.InitPlayerDAO<PlayerSkinEntity>(), 0);
  EXPECT_EQ(stage.InitPlayerDAO<PlayerClearStageEntity>(), 0);

  const auto record = ReadPlayer();
  EXPECT_EQ(record.Coin, 0);
  EXPECT_EQ(record.Key, 0);
  EXPECT_EQ(record.PlayerName, "Player");
  EXPECT_EQ(record.MasterEnv, "prd");
  EXPECT_EQ(record.CurrentStageNum, 1);
  EXPECT_TRUE(record.EnableVibe);
  EXPECT_EQ(record.OldAppVersion, "0.0.0");
  EXPECT_EQ(record.SeVolume, 1.0f);
  const DataTable skins = Rows("player_skin");
  ASSERT_EQ(skins.RowCount(), 1u);
  EXPECT_EQ(std::get<int32_t>(skins[0]["id"]), 1);
  // The seeded skin row pairs id 1 with skin 0: row ids start at 1, while skin ids can be 0.
  EXPECT_EQ(std::get<int32_t>(skins[0]["skin_id"]), 0);
  EXPECT_EQ(Rows("player_clear_stage").RowCount(), 1u);
  EXPECT_EQ(Rows("player_analytics").RowCount(), 1u);

  // The insert lists are the column lists with their defaults cut off.
  EXPECT_EQ(player.InsertColumnAttributeList()[1], "TEXT NOT NULL");
  EXPECT_EQ(player.InsertColumnAttributeList()[5], "REAL NOT NULL");
  EXPECT_EQ(player.InsertColumnNameList().size(), ::PlayerEntity::Columns().size());
}

// The lists are compared element by element, so order counts as well as names: a field added to a
// record needs its column at the same position in the schema.
TEST_F(PlayerDAOTest, SchemaColumnsMatchTheRecordFieldsInOrder) {
  PlayerDAO player(database_), analytics(database_), skin(database_), stage(database_);
  player.InitPlayerDAO<PlayerEntity>();
  analytics.InitPlayerDAO<PlayerAnalyticsEntity>();
  skin.InitPlayerDAO<PlayerSkinEntity>();
  stage.InitPlayerDAO<PlayerClearStageEntity>();
  EXPECT_EQ(player.ColumnNameList(), EntityRowConverter::ColumnNames(::PlayerEntity::Columns()));
  EXPECT_EQ(analytics.ColumnNameList(), EntityRowConverter::ColumnNames(::PlayerAnalyticsEntity::Columns()));
  EXPECT_EQ(skin.ColumnNameList(), EntityRowConverter::ColumnNames(PlayerSkinEntity::Columns()));
  EXPECT_EQ(stage.ColumnNameList(), EntityRowConverter::ColumnNames(PlayerClearStageEntity::Columns()));
}

TEST_F(PlayerDAOTest, AnOlderDatabaseGetsTheNewColumnsWithTheirDefaults) {
  // A version without the last columns.
  RewritePlayerTableAsAnOlderVersion([](size_t index, const std::string&) { return index < 30; });

  PlayerDAO player(database_);
  EXPECT_EQ(player.InitPlayerDAO<PlayerEntity>(), 0);
  const DataTable rows = Rows("player_info");
  // 30 columns were kept and 37 are expected, so this start must add seven. The 321 coins show
  // that it did so without replacing the player's row.
  ASSERT_EQ(rows.Columns().size(), 37u);
  EXPECT_EQ(std::get<int32_t>(rows[0]["coin"]), 321);
  EXPECT_EQ(std::get<int32_t>(rows[0]["game_started_at"]), 0);
  EXPECT_EQ(std::get<int32_t>(rows[0]["is_share_my_data"]), 1);
  EXPECT_EQ(std::get<int32_t>(rows[0]["enable_mark_my_items"]), 0);
  EXPECT_EQ(std::get<int32_t>(rows[0]["chest_open"]), 0) << "an older player has no chest open";
}

// A table that lacks a column in the middle (one a later version added before another that this
// file already has) gets just that column: columns are matched by name, not counted.
TEST_F(PlayerDAOTest, ATableLackingAColumnInTheMiddleGetsJustThatOne) {
  RewritePlayerTableAsAnOlderVersion([](size_t, const std::string& name) { return name != "game_started_at"; });

  PlayerDAO player(database_);
  EXPECT_EQ(player.InitPlayerDAO<PlayerEntity>(), 0);
  const DataTable rows = Rows("player_info");
  // Compares the number of columns only; where the restored column ends up in the table is not
  // fixed here.
  EXPECT_EQ(rows.Columns().size(), player.ColumnNameList().size());
  EXPECT_EQ(std::get<int32_t>(rows[0]["coin"]), 321);
  EXPECT_EQ(std::get<int32_t>(rows[0]["game_started_at"]), 0);
}

TEST_F(PlayerDAOTest, UpdateWritesEveryFieldThroughBoundTexts) {
  PlayerDAO player(database_);
  player.InitPlayerDAO<PlayerEntity>();
  ::PlayerEntity record;
  // Pasted into the statement, the quote in this name would end the text early and let the rest
  // run as SQL. Bound as a value, it comes back character for character.
  record.PlayerName = "O'Brien; DROP TABLE player_info; --";
  record.EnableVibe = false;
  record.Coin = 1234;
  record.SeVolume = 0.5f;
  record.LastMovieAdWatchedAt = 1700000000;
  EXPECT_EQ(player.UpdateDataByEntity(1, record), 0);

  const DataTable rows = Rows("player_info");
  ASSERT_EQ(rows.RowCount(), 1u);
  // Booleans are stored as the texts "True" and "False", not as 1 and 0, so a query on this column
  // has to compare texts.
  EXPECT_EQ(std::get<std::string>(rows[0]["enable_vibe"]), "False");
  // 0.5 has an exact binary form, so the float survives the trip through a double column and can
  // be compared for equality.
  EXPECT_EQ(std::get<double>(rows[0]["se_volume"]), 0.5);
  const auto stored = ReadPlayer();
  EXPECT_EQ(stored.PlayerName, record.PlayerName);
  EXPECT_FALSE(stored.EnableVibe);
  EXPECT_EQ(stored.Coin, 1234);
  EXPECT_EQ(stored.LastMovieAdWatchedAt, 1700000000);
}

// The refusal must come before any write: the answer is 1, and row 1 keeps its seeded 0 coins
// instead of taking 99.
TEST_F(PlayerDAOTest, OnlyRowOneCanBeUpdated) {
  PlayerDAO player(database_);
  player.InitPlayerDAO<PlayerEntity>();
  ::PlayerEntity record;
  record.Coin = 99;
  EXPECT_EQ(player.UpdateDataByEntity(2, record), 1);
  EXPECT_TRUE(log_.Contains("The player record given does not have id 1"));
  EXPECT_EQ(ReadPlayer().Coin, 0);
}

TEST_F(PlayerDAOTest, ARecordWhoseRowWentMissingIsWrittenAsANewRow) {
  PlayerDAO player(database_);
  player.InitPlayerDAO<PlayerEntity>();
  BaseDAO reader(database_);
  reader.SetTableName("player_info");
  // A DELETE returns no rows whether or not it removed any, so the count on the next line is what
  // proves the table empty.
  ASSERT_EQ(reader.ExecuteQuery("DELETE FROM player_info;").RowCount(), 0u);
  ASSERT_EQ(reader.CountAllData(), 0);
  ::PlayerEntity record;
  record.Coin = 55;
  // An update that finds no row to change must not count as a success with nothing stored; the
  // record is inserted, and its 55 coins can be read back.
  EXPECT_EQ(player.UpdateDataByEntity(1, record), 0);
  EXPECT_EQ(ReadPlayer().Coin, 55);
}

TEST_F(PlayerDAOTest, ListSavesWriteOnlyTouchedListsAndKeepTheMarkOnFailure) {
  PlayerDAO skin(database_);
  skin.InitPlayerDAO<PlayerSkinEntity>();
  EntityCollectionObserver<PlayerSkinEntity> skins;
  PlayerSkinEntity owned;
  owned.Id = 1;
  owned.SkinId = 3;
  // Filling the cache does not mark the list as touched, so the save below answers 0 and leaves
  // the seeded skin 0 in place of the 3 held here.
  skins.SetCache({owned});
  // Tells the observer that id 1 is taken. Were CreateIndex to hand it out again, both records
  // would share one key and the count of two rows below would fail.
  skins.SetCurrentMaxIndex(1);
  EXPECT_EQ(skin.UpdateDataByPlayerEntityList(skins, false), 0);
  EXPECT_EQ(std::get<int32_t>(Rows("player_skin")[0]["skin_id"]), 0) << "an untouched list is not written";

  // Access through the index marks the list as touched, which is what makes the next save write
  // it.
  skins[0].SkinId = 4;
  PlayerSkinEntity second;
  second.Id = skins.CreateIndex();
  second.SkinId = 8;
  skins.Add(second);
  // Delete only marks the matching record and leaves it in the list, so its row is still saved.
  skins.Delete([](const PlayerSkinEntity& s) { return s.SkinId == 8; });
  EXPECT_EQ(skin.UpdateDataByPlayerEntityList(skins, false), 0);
  EXPECT_FALSE(skins.AccessedAfterSave());
  EXPECT_EQ(Rows("player_skin").RowCount(), 2u) << "logically deleted records are written too";
  EXPECT_TRUE(log_.Contains("List<PlayerSkinEntity> updated"));

  BaseDAO reader(database_);
  reader.SetTableName("player_skin");
  ASSERT_TRUE(reader.DropTable());
  // The table comes back under the same name with a required `extra` column that has no default,
  // so the next save cannot succeed.
  ASSERT_EQ(reader.CreateTable({"INTEGER PRIMARY KEY NOT NULL", "TEXT NOT NULL", "INTEGER NOT NULL"},
                               {"id", "skin_id", "extra"}),
            0);
  skins[0].SkinId = 5;
  EXPECT_EQ(skin.UpdateDataByPlayerEntityList(skins, false), 1);
  EXPECT_TRUE(log_.Contains("[DB Error] UPDATE of player_skin failed"));
  EXPECT_TRUE(skins.AccessedAfterSave()) << "a failed save is tried again next time";
}

// A save writes only the records that differ from what the table holds: new ones, changed
// ones, and after a failed save the ones it did not get in. A rebuild writes them all.
TEST_F(PlayerDAOTest, AListSaveWritesOnlyTheRecordsThatChanged) {
  PlayerDAO stage(database_);
  ASSERT_EQ(stage.InitPlayerDAO<PlayerClearStageEntity>(), 0);
  EntityCollectionObserver<PlayerClearStageEntity> clears;
  for (int i = 0; i < 100; ++i) {
    PlayerClearStageEntity clear;
    clear.Id = clears.CreateIndex();
    clear.OrderId = clear.Id;
    clear.ClearTime = 30;
    clears.Add(clear);
  }
  // sqlite3_total_changes counts the rows inserted, updated or deleted on a connection since it
  // was opened, so the difference is what one save wrote. This holds only while the save runs on
  // that same connection.
  const auto rowsWrittenBy = [&](auto save) {
    const int before = sqlite3_total_changes(database_->Handle());
    EXPECT_EQ(save(), 0);
    return sqlite3_total_changes(database_->Handle()) - before;
  };
  const auto saveList = [&] { return stage.UpdateDataByPlayerEntityList(clears, false); };
  // The first start had already seeded one row. It is overwritten by the list's record with the
  // same id rather than kept beside it, which is why one more record later makes 101 rows and not
  // 102.
  EXPECT_EQ(rowsWrittenBy(saveList), 100);

  clears[41].ClearTime = 12;
  PlayerClearStageEntity added;
  added.Id = clears.CreateIndex();
  added.ClearTime = 50;
  clears.Add(added);
  // One changed record, at index 41, plus one new record make two writes; the other 99 match what
  // the table holds and are skipped.
  EXPECT_EQ(rowsWrittenBy(saveList), 2);
  const DataTable rows = Rows("player_clear_stage");
  ASSERT_EQ(rows.RowCount(), 101u);
  EXPECT_EQ(std::get<int32_t>(rows[41]["clear_time"]), 12);
  EXPECT_EQ(std::get<int32_t>(rows[40]["clear_time"]), 30);
  EXPECT_EQ(std::get<int32_t>(rows[100]["clear_time"]), 50);

  // Called for its side effect alone: it marks the list as touched, so the save has to compare the
  // records and finds no difference.
  clears.Value();
  EXPECT_EQ(rowsWrittenBy(saveList), 0) << "a touched list without changes writes nothing";

  // A failed save leaves the change due.
  clears[7].ClearTime = 8;
  BaseDAO reader(database_);
  reader.SetTableName("player_clear_stage");
  ASSERT_EQ(reader.SQLiteOpen(), 0);
  // The changed record already has a row, yet a trigger on INSERT stops its save, because saves go
  // through an INSERT statement for existing rows too.
  ASSERT_EQ(
      sqlite3_exec(database_->Handle(),
                   "CREATE TRIGGER refuse BEFORE INSERT ON player_clear_stage BEGIN SELECT RAISE(ABORT, 'no'); END;",
                   nullptr, nullptr, nullptr),
      SQLITE_OK);
  EXPECT_EQ(saveList(), 1);
  ASSERT_EQ(sqlite3_exec(database_->Handle(), "DROP TRIGGER refuse;", nullptr, nullptr, nullptr), SQLITE_OK);
  reader.SQLiteClose();
  // Nothing was edited since the refused save, so the one row written is the change to record 7
  // that was still due.
  EXPECT_EQ(rowsWrittenBy(saveList), 1);
  EXPECT_EQ(std::get<int32_t>(Rows("player_clear_stage")[7]["clear_time"]), 8);

  // A rebuild holds exactly the list.
  clears.RemoveAt(0);
  const int before = sqlite3_total_changes(database_->Handle());
  EXPECT_EQ(stage.UpdateDataByPlayerEntityList(clears, true), 0);
  // 101 records less the removed one leave 100, all written again although none changed. Clearing
  // the old rows with a DELETE would add 101 to this count.
  EXPECT_EQ(sqlite3_total_changes(database_->Handle()) - before, 100);
  EXPECT_EQ(Rows("player_clear_stage").RowCount(), 100u);
}

// Rebuilding from an empty list must remove even the seeded row but keep the table itself, so its
// existence is asked for separately from the row count.
TEST_F(PlayerDAOTest, ClearingWithAnEmptyCacheLeavesAnEmptyTable) {
  PlayerDAO skin(database_);
  skin.InitPlayerDAO<PlayerSkinEntity>();
  EntityCollectionObserver<PlayerSkinEntity> skins;
  skins.Clear();
  EXPECT_EQ(skin.UpdateDataByPlayerEntityList(skins, true), 0);
  const DataTable rows = Rows("player_skin");
  EXPECT_EQ(rows.RowCount(), 0u);
  BaseDAO reader(database_);
  reader.SetTableName("player_skin");
  ASSERT_EQ(reader.SQLiteOpen(), 0);
  EXPECT_EQ(reader.IsExistTable(), ExistTableState::EXIST_TABLE);
  reader.SQLiteClose();
}

// InitPlayerDAO accepts a fixed set of record types; another type compiles but is refused at run
// time with a non-zero answer and a log line naming the type.
TEST_F(PlayerDAOTest, UnknownRecordTypesAreRefused) {
  PlayerDAO other(database_);
  EXPECT_NE(other.InitPlayerDAO<ParameterEntity>(), 0);
  EXPECT_TRUE(log_.Contains("InitPlayerDAO<T>: ParameterEntity is not a player table"));
}
