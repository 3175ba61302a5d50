/*
 * Runs DatabaseHealth::Check on game databases that were written whole and then damaged, replaced,
 * opened with the wrong key or locked, and compares the kind of problem it reports. The table
 * cases share one path: write, damage, remember the bytes, check, compare. The lock test holds the
 * file through a second connection and follows the result on into BootFailure, which words the
 * message and decides whether a restore is offered.
 */
#include "game/data/DatabaseHealth.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>

#include "GameDatabaseFixture.h"
#include "game/boot/BootFailure.h"
#include "game/data/EncryptedDatabase.h"
#include "game/data/SqlCipher.h"

namespace {

// Cuts the last keepFromEnd bytes off the file and keeps what comes before them. The file must be
// at least that long: the subtraction is unsigned, and a wrapped count would make substr return
// the whole file.
void Truncate(const std::string& path, size_t keepFromEnd) {
  const std::string bytes = ReadWholeFile(path);
  WriteWholeFile(path, bytes.substr(0, bytes.size() - keepFromEnd));
}

}  // namespace

// The check at open tells damage to the progress from damage to the masters, names the file, and
// never writes into what it checks.
TEST(DatabaseHealth, TellsDamagedProgressFromDamagedMastersAndWritesNothing) {
  using Kind = DatabaseProblem::Kind;
  struct Case {
    const char* name;
    std::function<void(const std::string&)> damage;
    Kind expected;
    const char* inReason = "";
    std::string key = kTestDatabaseKey;
  };
  const std::vector<Case> cases = {
      {"a sound database", [](const std::string&) {}, Kind::None},
      {"a damaged master page", [](const std::string& p) { CorruptFirstPageOf(p, "word"); }, Kind::MasterTablesDamaged,
       "Page"},
      {"a damaged page of the player record", [](const std::string& p) { CorruptFirstPageOf(p, "player_info"); },
       Kind::PlayerTablesDamaged, "player_info"},
      {"a damaged page of the clear list", [](const std::string& p) { CorruptFirstPageOf(p, "player_clear_stage"); },
       Kind::PlayerTablesDamaged, "player_clear_stage"},
      // SQLite refuses a file shorter than its header says before any table is read.
      {"truncated", [](const std::string& p) { Truncate(p, 3 * 1024); }, Kind::Unreadable, "malformed"},
      {"a damaged first page", [](const std::string& p) { CorruptPage(p, 1, 1024); }, Kind::Unreadable},
      {"random bytes",
       [](const std::string& p) {
         std::string bytes(8192, '\0');
         // The fixed seed gives the same bytes on every run, so a failure can be repeated.
         std::mt19937 random(3);
         for (auto& c : bytes) c = static_cast<char>(random());
         WriteWholeFile(p, bytes);
       },
       Kind::Unreadable},
      {"another game's key", [](const std::string&) {}, Kind::Unreadable, "", "another key"},
      {"no key", [](const std::string&) {}, Kind::NoKey, "", ""},
      {"a folder in the file's place",
       [](const std::string& p) {
         // The file has to go first, because a directory cannot be created under a name that a
         // file holds.
         std::filesystem::remove(p);
         std::filesystem::create_directory(p);
       },
       Kind::CannotOpen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir folder;
    const std::string path = FileIn(folder, "tmp.png");
    // The temporary database object is given up at the end of this statement, before the damage is
    // done and the bytes are remembered.
    WriteGameDatabase(OpenTestDatabase(path), 7);
    c.damage(path);
    // The folder case leaves no file to read, so the comparison of bytes is skipped for it.
    const bool isFile = std::filesystem::is_regular_file(path);
    const std::string before = isFile ? ReadWholeFile(path) : std::string();

    auto database = OpenTestDatabase(path, ConnectionPolicy::KeepOpen, c.key);
    const DatabaseProblem problem = DatabaseHealth::Check(*database);
    EXPECT_EQ(static_cast<int>(problem.kind), static_cast<int>(c.expected)) << problem.reason;
    EXPECT_NE(problem.reason.find(c.inReason), std::string::npos) << problem.reason;
    if (c.expected != Kind::None) {
      EXPECT_EQ(problem.file, path);
    }
    // Reset comes before the comparison, so a write made while letting go of the file would show
    // as well.
    database->Reset();
    if (isFile) {
      EXPECT_EQ(ReadWholeFile(path), before) << "the check wrote into the file";
    }
  }
}

// A file another connection holds locked is in use, not damaged: the start says so and never
// offers the copy in its place.
TEST(DatabaseHealth, AFileAnotherConnectionHoldsIsInUseAndNeverCalledDamaged) {
  TempDir folder;
  const std::string path = FileIn(folder, "tmp.png");
  WriteGameDatabase(OpenTestDatabase(path), 7);
  auto holder = OpenTestDatabase(path);
  ASSERT_EQ(holder->Acquire(), SQLITE_OK);
  // In rollback-journal mode an exclusive transaction keeps other connections from reading, so the
  // check below meets the lock on its first read.
  ASSERT_EQ(sqlite3_exec(holder->Handle(), "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);

  auto database = OpenTestDatabase(path);
  const DatabaseProblem problem = DatabaseHealth::Check(*database);
  EXPECT_EQ(static_cast<int>(problem.kind), static_cast<int>(DatabaseProblem::Kind::InUse)) << problem.reason;
  EXPECT_NE(problem.reason.find("locked"), std::string::npos) << problem.reason;
  EXPECT_EQ(problem.reason.find("damaged"), std::string::npos) << problem.reason;
  const BootFailure failure = BootFailure::FromDatabase(problem, "2027-01-01 10:00 UTC");
  EXPECT_FALSE(failure.canRestore);
  EXPECT_EQ(failure.Message().find("damaged"), std::string::npos) << failure.Message();
  EXPECT_NE(failure.Message().find("in use by another program"), std::string::npos) << failure.Message();

  // COMMIT gives up the lock. The same database object is then reset and checked again, which
  // shows that the earlier refusal does not stick to it.
  sqlite3_exec(holder->Handle(), "COMMIT;", nullptr, nullptr, nullptr);
  database->Reset();
  EXPECT_TRUE(DatabaseHealth::Check(*database).IsNone()) << "once let go, the file opens";
}
