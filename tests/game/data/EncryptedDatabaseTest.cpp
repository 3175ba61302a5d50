/*
 * Tests the encrypted connection from both sides: through the game's own classes, and through the
 * sqlcipher shell and the raw bytes of the file. Tables are created by PlayerDAO, then the file is
 * searched for readable text and opened by the shell with and without the key. Other tests try
 * files that must be refused, count how often a connection is opened under each policy, and make
 * sure that the SQLite calls in this process reach SQLCipher.
 */
#include "game/data/EncryptedDatabase.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "DataTestSupport.h"
#include "game/data/BaseDAO.h"
#include "game/data/PlayerDAO.h"
#include "game/data/SqlCipher.h"
#include "support/LogCapture.h"

namespace {

// Runs Debian's sqlcipher shell on `file` with `script` on its input; returns what it printed.
std::string RunSqlCipherShell(const std::string& file, const std::string& script, const TempDir& folder) {
  // The script goes through a file, so its own quotes never meet the command line. The two paths
  // stand in single quotes there and must not contain one themselves.
  const std::string scriptPath = FileIn(folder, "script.sql");
  WriteWholeFile(scriptPath, script);
  // Error output is joined to normal output because a caller looks for the shell's error message
  // in the result.
  const std::string command = "sqlcipher '" + file + "' < '" + scriptPath + "' 2>&1";
  std::string output;
  // If the shell cannot be started, the result is empty and the caller's searches for text fail.
  // Lines longer than 511 characters arrive in pieces and are joined again.
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    pclose(pipe);
  }
  return output;
}

// A failed ASSERT leaves only this function; the calling test goes on and fails at its own checks.
void CreatePlayerTables(const std::shared_ptr<EncryptedDatabase>& database) {
  LogCapture quiet;
  PlayerDAO player(database);
  ASSERT_EQ(player.InitPlayerDAO<PlayerEntity>(), 0);
  PlayerDAO skin(database);
  ASSERT_EQ(skin.InitPlayerDAO<PlayerSkinEntity>(), 0);
}

}  // namespace

TEST(EncryptedDatabase, FileIsEncryptedAndOpensInTheSqlCipherShellOnlyWithTheKey) {
  TempDir folder;
  const std::string file = FileIn(folder, "tmp.png");
  CreatePlayerTables(OpenTestDatabase(file));

  const std::string bytes = ReadWholeFile(file);
  // The size is asserted first because a missing file reads as an empty string, which would pass
  // both checks below.
  ASSERT_GT(bytes.size(), 1024u);
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // that the file begins with this text.
  EXPECT_NE(bytes.rfind("SQLite format 3", 0), 0u) << "the file starts like a plain SQLite file";
  EXPECT_EQ(bytes.find("player_info"), std::string::npos) << "table names are readable in the file";

  const std::string withoutKey = RunSqlCipherShell(file, ".schema\n", folder);
  EXPECT_NE(withoutKey.find("file is encrypted or is not a database"), std::string::npos) << withoutKey;

  const std::string withKey =
      RunSqlCipherShell(file, std::string("PRAGMA key = '") + kTestDatabaseKey + "';\n.schema\n", folder);
  // The text must match to the letter, spaces included. Only the beginning and the end of the
  // player_info statement are compared, so a new column in the middle passes, while one added at
  // the end has to be added below.
  EXPECT_NE(withKey.find("CREATE TABLE player_info ( id INTEGER PRIMARY KEY NOT NULL, app_version TEXT NOT NULL "
                         "DEFAULT '0.0.0'"),
            std::string::npos)
      << withKey;
  EXPECT_NE(
      withKey.find("is_share_my_data INTEGER NOT NULL DEFAULT 1, enable_mark_my_items INTEGER NOT NULL DEFAULT 0, "
                   "chest_open INTEGER NOT NULL DEFAULT 0, chest_keys INTEGER NOT NULL DEFAULT 0, "
                   "chest_refills INTEGER NOT NULL DEFAULT 0, language TEXT NOT NULL DEFAULT '');"),
      std::string::npos)
      << withKey;
  EXPECT_NE(withKey.find("CREATE TABLE player_skin ( id INTEGER PRIMARY KEY NOT NULL, skin_id INTEGER NOT NULL "
                         "DEFAULT 0);"),
            std::string::npos)
      << withKey;
}

// A file that does not open with the key is reported and left exactly as it was.
TEST(EncryptedDatabase, UnreadableFilesAreReportedAndNeverWritten) {
  TempDir folder;
  const std::string encrypted = FileIn(folder, "other-key.png");
  CreatePlayerTables(OpenTestDatabase(encrypted, ConnectionPolicy::KeepOpen, "another key"));
  std::string randomBytes(8192, '\0');
  std::mt19937 generator(7);
  for (auto& c : randomBytes) c = static_cast<char>(generator());
  const std::string garbage = FileIn(folder, "garbage.png");
  WriteWholeFile(garbage, randomBytes);
  const std::string truncated = FileIn(folder, "truncated.png");
  // At most the first 1500 bytes of the file made with the other key, so this one has both the
  // wrong key and a missing end.
  WriteWholeFile(truncated, ReadWholeFile(encrypted).substr(0, 1500));

  for (const std::string& file : {encrypted, garbage, truncated}) {
    SCOPED_TRACE(file);
    const std::string before = ReadWholeFile(file);
    auto database = OpenTestDatabase(file);
    EXPECT_NE(database->Acquire(), SQLITE_OK);
    EXPECT_NE(database->LastError().find(file), std::string::npos) << database->LastError();
    LogCapture quiet;
    PlayerDAO player(database);
    // Creating a table and dropping one are both tried, so the comparison at the end covers
    // attempts to write and not just the failed opening.
    EXPECT_NE(player.InitPlayerDAO<PlayerEntity>(), 0);
    BaseDAO reader(database);
    reader.SetTableName("player_info");
    EXPECT_FALSE(reader.DropTable());
    EXPECT_EQ(ReadWholeFile(file), before);
  }
}

TEST(EncryptedDatabase, AnEmptyKeyIsRefusedRatherThanWritingAPlainFile) {
  TempDir folder;
  auto database = OpenTestDatabase(FileIn(folder, "tmp.png"), ConnectionPolicy::KeepOpen, "");
  EXPECT_NE(database->Acquire(), SQLITE_OK);
  // Refusing is not enough: no file may be left behind either, so the refusal has to come before
  // one is created.
  EXPECT_FALSE(std::filesystem::exists(FileIn(folder, "tmp.png")));
}

TEST(EncryptedDatabase, KeepOpenPaysTheKeyOnceAndPerOperationOncePerOperation) {
  TempDir folder;
  for (const auto policy : {ConnectionPolicy::KeepOpen, ConnectionPolicy::OpenPerOperation}) {
    auto database = OpenTestDatabase(FileIn(folder, "tmp.png"), policy);
    BaseDAO reader(database);
    // Every SQLite database has sqlite_master, so the three reads need no tables to be made first.
    // Each policy gets a new database object, so the counts are 1 and 3 and do not add up.
    reader.SetTableName("sqlite_master");
    for (int i = 0; i < 3; ++i) reader.GetAllData();
    EXPECT_EQ(database->OpenCount(), policy == ConnectionPolicy::KeepOpen ? 1 : 3);
  }
}

TEST(EncryptedDatabase, NoPlainSqliteIsLoadedBesideSqlCipher) {
  // Linux lists the files mapped into the running process here, loaded shared libraries among
  // them. Both libraries export the same sqlite3 names, so with both loaded the calls could end up
  // in the wrong one.
  const std::string maps = ReadWholeFile("/proc/self/maps");
  EXPECT_NE(maps.find("libsqlcipher"), std::string::npos);
  EXPECT_EQ(maps.find("libsqlite3"), std::string::npos) << "a plain SQLite could take SQLCipher's place";
}

TEST(EncryptedDatabase, LinkedLibraryIsSqlCipher) {
  sqlite3* handle = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &handle), SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(handle, "PRAGMA cipher_version;", -1, &statement, nullptr), SQLITE_OK);
  EXPECT_EQ(sqlite3_step(statement), SQLITE_ROW);
  sqlite3_finalize(statement);
  sqlite3_close(handle);
}
