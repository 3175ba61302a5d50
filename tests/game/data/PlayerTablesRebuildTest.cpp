/*
 * Damages a real game database on disk, runs the rebuild on it and checks both outcomes: a new
 * file in the same place that holds the player rows, or a refusal that leaves the file as it was.
 * Both tests write rows from one seed number, corrupt the first page of one named table and keep
 * the damaged bytes for comparison. Which table is hit decides the outcome: a master table can be
 * given up, a player table cannot.
 */
#include "game/data/PlayerTablesRebuild.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "GameDatabaseFixture.h"
#include "game/data/DatabaseHealth.h"

TEST(PlayerTablesRebuild, CarriesEveryPlayerRowIntoANewFileAndKeepsTheDamagedOneAside) {
  TempDir folder;
  const std::string path = FileIn(folder, "tmp.png");
  WriteGameDatabase(OpenTestDatabase(path), 42);
  CorruptFirstPageOf(path, "word");
  // Read after the corruption and before the reopen, so later comparisons use the exact bytes the
  // rebuild was handed.
  const std::string damaged = ReadWholeFile(path);
  auto database = OpenTestDatabase(path);
  ASSERT_EQ(DatabaseHealth::Check(*database).kind, DatabaseProblem::Kind::MasterTablesDamaged);

  std::string error;
  const auto aside = PlayerTablesRebuild::Run(*database, error);
  ASSERT_TRUE(aside) << error;
  EXPECT_EQ(ReadWholeFile(*aside), damaged) << "the damaged file is kept byte for byte";
  EXPECT_FALSE(std::filesystem::exists(PlayerTablesRebuild::WorkFileFor(path)));
  // A fresh connection reads the file now at this path, not pages the first object may hold.
  EXPECT_TRUE(DatabaseHealth::Check(*OpenTestDatabase(path)).IsNone());

  const SavedProgress progress = ReadProgress(path);
  EXPECT_EQ(progress.record.Coin, 42);
  EXPECT_EQ(progress.record.PlayerName, "name-42");
  EXPECT_EQ(LargeStampOf(path), 42) << "64-bit values are copied whole";
  ASSERT_EQ(progress.skins.size(), 3u);
  // The third skin carries 44, the seed 42 plus its index 2.
  EXPECT_EQ(progress.skins[2].SkinId, 44);
  ASSERT_EQ(progress.clears.size(), 300u);
  EXPECT_EQ(progress.clears[299].ItemCount, 42);
  BaseDAO reader(database);
  // count(*) gives a row even when nothing matches, so an empty result would mean the query
  // failed, not that the table is absent.
  const DataTable masters = reader.ExecuteQuery("SELECT count(*) AS n FROM sqlite_master WHERE name = 'word';");
  ASSERT_FALSE(masters.Empty()) << "the database object opens the new file";
  EXPECT_EQ(std::get<int32_t>(masters[0]["n"]), 0) << "the masters are left for the start to import anew";
}

TEST(PlayerTablesRebuild, AFileWhosePlayerRowsCannotBeReadIsLeftAsItWas) {
  TempDir folder;
  const std::string path = FileIn(folder, "tmp.png");
  WriteGameDatabase(OpenTestDatabase(path), 3);
  CorruptFirstPageOf(path, "player_skin");
  const std::string damaged = ReadWholeFile(path);
  auto database = OpenTestDatabase(path);
  std::string error;
  EXPECT_FALSE(PlayerTablesRebuild::Run(*database, error));
  EXPECT_NE(error.find("player_skin"), std::string::npos) << error;
  EXPECT_EQ(ReadWholeFile(path), damaged);
  // The one entry is the database itself, so a work file or a copy set aside would raise the
  // count.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "nothing is left beside it";
}
