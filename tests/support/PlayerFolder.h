#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/data/EncryptedDatabase.h"
#include "game/data/SaveFileUtility.h"
#include "game/data/SqlCipher.h"
#include "game/data/SqlStatement.h"

// The data folder of a game run as a process (the built executable): a new player booted into
// it, and its database read and changed with the folder's own key between runs.
//
//   PlayerFolder player(dir.path() / "player");
//   ASSERT_TRUE(player.Boot());
//   ASSERT_TRUE(player.Execute({"UPDATE player_info SET coin = 500 WHERE id = 1"}));
//   EXPECT_EQ(player.Integer("SELECT coin FROM player_info"), 500);
class PlayerFolder {
 public:
  explicit PlayerFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

  static std::string Executable() { return std::string(PLIMBO_BINARY_DIR) + "/app/plimbo"; }
  const std::filesystem::path& Path() const { return folder_; }

  EncryptedDatabase Database() const {
    const auto folder = folder_;
    return EncryptedDatabase((folder / "tmp.png").string(), [folder] {
      return SaveFileUtility::ReadKeyEntry(folder / std::string(SaveFileUtility::KeyFileName), "DBKey");
    });
  }

  // A new player in an empty folder: the boot road up to the race scene, then quit.
  bool Boot() const {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    const auto script = folder_.parent_path() / (folder_.filename().string() + "-boot.script");
    std::ofstream(script) << "until scene InGame 10\nquit\n";
    const std::string command = Executable() + " --headless --script " + script.string() + " --data-dir " +
                                folder_.string() + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
  }

  // Runs each statement in turn; false at the first that fails.
  bool Execute(const std::vector<std::string>& statements) const {
    EncryptedDatabase database = Database();
    if (database.Acquire() != 0) return false;
    bool done = true;
    for (const std::string& sql : statements) {
      SqlStatement statement;
      done = statement.Prepare(database.Handle(), sql) == 0 && statement.Step() == SQLITE_DONE;
      statement.Finalize();
      if (!done) break;
    }
    database.Release();
    return done;
  }

  // The first column of every row the query gives, as whole numbers; empty when it fails.
  std::vector<int64_t> Integers(const std::string& sql) const {
    std::vector<int64_t> values;
    EncryptedDatabase database = Database();
    if (database.Acquire() != 0) return values;
    SqlStatement statement;
    if (statement.Prepare(database.Handle(), sql) == 0) {
      while (statement.Step() == SQLITE_ROW) values.push_back(statement.ColumnInt(0));
    }
    statement.Finalize();
    database.Release();
    return values;
  }

  // The first row's first column, or -1 when the query gives none.
  int64_t Integer(const std::string& sql) const {
    const auto values = Integers(sql);
    return values.empty() ? -1 : values.front();
  }

 private:
  std::filesystem::path folder_;
};
