/*
 * Tests the kept copy of the database through its whole life: made by Keep, replaced by the next
 * Keep, and put in the database's place by Restore. Each save carries a stamp number in its
 * records, so the tests can tell which save they are reading. The databases are closed before
 * files are damaged or compared, and the restore is given a path and a source for the key, not an
 * open connection.
 */
#include "game/data/LastGoodCopy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>

#include "GameDatabaseFixture.h"
#include "game/data/DatabaseHealth.h"

namespace {

// Restore opens files itself, so it takes a function that yields the key.
EncryptedDatabase::KeyProvider TestKeys() {
  return [] { return std::string(kTestDatabaseKey); };
}

// Keep returns a value only on failure, and that value is the reason. The connection made here is
// given up on return, so callers can change the file right after.
void Keep(const std::string& path) {
  auto database = OpenTestDatabase(path);
  const auto failure = LastGoodCopy::Keep(*database);
  ASSERT_FALSE(failure) << *failure;
}

}  // namespace

TEST(LastGoodCopy, IsAsEncryptedAsTheDatabaseAndHoldsItsProgress) {
  TempDir folder;
  const std::string path = FileIn(folder, "tmp.png");
  WriteGameDatabase(OpenTestDatabase(path), 5);
  Keep(path);
  const std::string copy = LastGoodCopy::PathFor(path);
  ASSERT_TRUE(std::filesystem::exists(copy));
  // The work file exists only while a copy is being made; a finished Keep leaves none.
  EXPECT_FALSE(std::filesystem::exists(LastGoodCopy::WorkFileFor(path)));
  const std::string bytes = ReadWholeFile(copy);
  EXPECT_NE(bytes.rfind("SQLite format 3", 0), 0u);
  EXPECT_EQ(bytes.find("player_info"), std::string::npos);
  // The player's name was written with stamp 5, so this looks for a piece of real progress in
  // readable form.
  EXPECT_EQ(bytes.find("name-5"), std::string::npos);
  auto withAnotherKey = OpenTestDatabase(copy, ConnectionPolicy::KeepOpen, "another key");
  EXPECT_EQ(DatabaseHealth::Check(*withAnotherKey).kind, DatabaseProblem::Kind::Unreadable);
  EXPECT_EQ(ReadProgress(copy).record.Coin, 5);
  EXPECT_EQ(ReadProgress(copy).clears.size(), 300u);

  // The next copy replaces it.
  WriteGameDatabase(OpenTestDatabase(path), 6);
  Keep(path);
  EXPECT_EQ(ReadProgress(copy).record.Coin, 6);
}

// Whatever became of the database, the restore brings back the progress of the last copy, keeps
// the database (and its journal) aside byte for byte, and keeps the copy.
TEST(LastGoodCopy, RestoresTheProgressOfTheCopyInPlaceOfADamagedOrTruncatedDatabase) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> damage;
  };
  const std::vector<Case> cases = {
      {"a damaged page of the player record", [](const std::string& p) { CorruptFirstPageOf(p, "player_info"); }},
      {"a damaged page of the clear list", [](const std::string& p) { CorruptFirstPageOf(p, "player_clear_stage"); }},
      {"truncated", [](const std::string& p) { WriteWholeFile(p, ReadWholeFile(p).substr(0, 5000)); }},
      {"emptied", [](const std::string& p) { WriteWholeFile(p, ""); }},
      {"random bytes",
       [](const std::string& p) {
         std::string bytes(8192, '\0');
         std::mt19937 random(11);
         for (auto& c : bytes) c = static_cast<char>(random());
         WriteWholeFile(p, bytes);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir folder;
    const std::string path = FileIn(folder, "tmp.png");
    WriteGameDatabase(OpenTestDatabase(path), 11);
    Keep(path);
    // The database now holds stamp 12 and the copy 11. Finding 11 after the restore proves that
    // the progress came from the copy and not from what was left of the database.
    WriteGameDatabase(OpenTestDatabase(path), 12);  // played on after the copy
    c.damage(path);
    // SQLite looks for a rollback journal under exactly this name, next to the database.
    WriteWholeFile(path + "-journal", "the damaged file's journal");
    const std::string damaged = ReadWholeFile(path);

    std::string error;
    const auto aside = LastGoodCopy::Restore(path, TestKeys(), error);
    ASSERT_TRUE(aside) << error;
    // The returned path is where the damaged file was put; its journal follows under the same name
    // with the usual ending.
    EXPECT_EQ(ReadWholeFile(*aside), damaged);
    EXPECT_EQ(ReadWholeFile(*aside + "-journal"), "the damaged file's journal");
    EXPECT_FALSE(std::filesystem::exists(path + "-journal")) << "a stale journal would be played into the copy";
    EXPECT_TRUE(std::filesystem::exists(LastGoodCopy::PathFor(path)));

    EXPECT_TRUE(DatabaseHealth::Check(*OpenTestDatabase(path)).IsNone());
    const SavedProgress progress = ReadProgress(path);
    EXPECT_EQ(progress.record.Coin, 11);
    EXPECT_EQ(progress.record.Key, 11 % 3);
    // The stored value is 5,000,000,011. LargeStampOf subtracts 5,000,000,000 inside the query, so
    // 11 comes back only if all 64 bits were copied.
    EXPECT_EQ(LargeStampOf(path), 11);
    ASSERT_EQ(progress.skins.size(), 3u);
    EXPECT_EQ(progress.skins[0].SkinId, 11);
    ASSERT_EQ(progress.clears.size(), 300u);
    EXPECT_EQ(progress.clears.back().ItemCount, 11);
  }
}

TEST(LastGoodCopy, AMissingOrUnusableCopyChangesNothing) {
  TempDir folder;
  const std::string path = FileIn(folder, "tmp.png");
  WriteGameDatabase(OpenTestDatabase(path), 1);
  CorruptFirstPageOf(path, "player_info");
  const std::string damaged = ReadWholeFile(path);
  std::string error;
  EXPECT_FALSE(LastGoodCopy::Restore(path, TestKeys(), error));
  EXPECT_NE(error.find("no kept copy"), std::string::npos) << error;

  // The damaged database itself serves as the copy: it has the right key and name but a broken
  // page, so the copy must be checked before anything is moved.
  WriteWholeFile(LastGoodCopy::PathFor(path), damaged);
  EXPECT_FALSE(LastGoodCopy::Restore(path, TestKeys(), error));
  EXPECT_NE(error.find("cannot be used either"), std::string::npos) << error;
  EXPECT_EQ(ReadWholeFile(path), damaged);
  // The two entries are the database and its copy. A file set aside or a leftover work file would
  // make it three.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2) << "nothing set aside";
}
