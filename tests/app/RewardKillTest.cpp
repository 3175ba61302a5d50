// The game killed the moment a reward is shown as paid (the process stopped with SIGKILL as soon
// as its `reward` line appears), played headless through the built executable: reopening the
// database finds every coin, skin and key that was shown.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/data/EncryptedDatabase.h"
#include "game/data/SaveFileUtility.h"
#include "game/data/SqlCipher.h"
#include "game/data/SqlStatement.h"
#include "tests/support/KillAtLine.h"
#include "tests/support/TempDir.h"

namespace {

// The bot plays stage 2 and takes each dialog's plain way on: the clear dialog's close button
// pays the base coins, then the chest opens at three keys and the bot opens its boxes.
constexpr const char* kPlayToTheChest =
    "until scene InGame 10\n"
    "autoplay on\n"
    "until event stage_end 300\n"
    "wait 120  # the result dialogs, until the game is killed\n";

struct Saved {
  int coins = -1;
  int keys = -1;
  std::set<int> skins;
};

class RewardKillTest : public ::testing::Test {
 protected:
  std::string Executable() const { return std::string(PLIMBO_BINARY_DIR) + "/app/plimbo"; }
  std::filesystem::path Folder() const { return dir.path() / "player"; }

  EncryptedDatabase Database() const {
    const auto folder = Folder();
    return EncryptedDatabase((folder / "tmp.png").string(), [folder] {
      return SaveFileUtility::ReadKeyEntry(folder / std::string(SaveFileUtility::KeyFileName), "DBKey");
    });
  }

  // A player at stage 2 with three keys whose every roulette sector wins, so the clear comes
  // after one spin and opens the chest.
  void PrepareAPlayerAtTheChest() {
    const auto boot = dir.path() / "boot.script";
    std::ofstream(boot) << "until scene InGame 10\nquit\n";
    const std::string command = Executable() + " --headless --script " + boot.string() + " --data-dir " +
                                Folder().string() + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EncryptedDatabase database = Database();
    ASSERT_EQ(database.Acquire(), 0);
    for (const char* sql : {"UPDATE player_info SET current_stage_num = 2, key = 3 WHERE id = 1",
                            "UPDATE roulette SET count = ABS(count)"}) {
      SqlStatement update;
      ASSERT_EQ(update.Prepare(database.Handle(), sql), 0) << sql;
      EXPECT_EQ(update.Step(), SQLITE_DONE) << sql;
      update.Finalize();
    }
    database.Release();
  }

  Saved ReadBack() const {
    Saved saved;
    EncryptedDatabase database = Database();
    if (database.Acquire() != 0) return saved;
    SqlStatement player;
    if (player.Prepare(database.Handle(), "SELECT coin, key FROM player_info WHERE id = 1") == 0 &&
        player.Step() == SQLITE_ROW) {
      saved.coins = player.ColumnInt(0);
      saved.keys = player.ColumnInt(1);
    }
    player.Finalize();
    SqlStatement skins;
    if (skins.Prepare(database.Handle(), "SELECT skin_id FROM player_skin") == 0) {
      while (skins.Step() == SQLITE_ROW) saved.skins.insert(skins.ColumnInt(0));
    }
    skins.Finalize();
    database.Release();
    return saved;
  }

  TempDir dir;
};

bool IsReward(const nlohmann::json& line, const std::set<std::string>& types) {
  return line.value("event", "") == "reward" && types.count(line.value("type", "")) == 1;
}

TEST_F(RewardKillTest, KilledRightAfterARewardIsShownTheDatabaseHoldsEverythingShown) {
  struct Case {
    const char* name;
    std::set<std::string> killAt;  // reward types of the line at which the game is killed
    int nth;                       // killed at the nth such line
  };
  const std::vector<Case> cases = {
      {"the clear dialog paid its coins", {"ClearCoin"}, 1},
      {"the first box of the chest paid", {"BoxCoin", "BoxSkin"}, 1},
      {"the third box spent the last key", {"BoxCoin", "BoxSkin"}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(Folder());
    PrepareAPlayerAtTheChest();
    const auto script = dir.path() / "play.script";
    std::ofstream(script) << kPlayToTheChest;
    int seen = 0;
    const KilledRun run = KillAtLine(
        {Executable(), "--headless", "--script", script.string(), "--seed", "7", "--data-dir", Folder().string()},
        [&](const std::string& text) {
          const auto line = nlohmann::json::parse(text, nullptr, false);
          return IsReward(line, c.killAt) && ++seen == c.nth;
        },
        240);
    ASSERT_TRUE(run.killed) << "no such reward was shown; last line: " << (run.lines.empty() ? "" : run.lines.back());

    // What the player was shown before the game died.
    int coinsShown = 0;
    int keysShown = 3;  // the wallet's, and the run's as they are booked with the clear
    std::set<int> skinsShown;
    bool stageEnded = false;
    for (const std::string& text : run.lines) {
      const auto line = nlohmann::json::parse(text);
      if (IsReward(line, {"ClearCoin", "BoxCoin"})) coinsShown += line["amount"].get<int>();
      if (IsReward(line, {"BoxSkin"})) skinsShown.insert(line["amount"].get<int>());
      if (IsReward(line, {"TreasureKey"}) && !stageEnded) keysShown += line["amount"].get<int>();
      if (line["event"] == "stage_end") stageEnded = true;
    }
    const Saved saved = ReadBack();
    EXPECT_GE(saved.coins, coinsShown);
    for (int skin : skinsShown) EXPECT_EQ(saved.skins.count(skin), 1u) << "the prize skin " << skin;
    if (c.nth == 3) {
      EXPECT_EQ(saved.keys, 0) << "the chest spent every key";
    } else if (c.killAt.count("ClearCoin")) {
      EXPECT_EQ(saved.keys, keysShown) << "the keys of the wallet and the run, before the chest";
    }
  }
}

}  // namespace
