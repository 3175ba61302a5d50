// The game killed the moment a reward is shown as paid (the process stopped with SIGKILL as soon
// as its `reward` line appears), played headless through the built executable: reopening the
// database finds every coin, skin and key that was shown.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/KillAtLine.h"
#include "tests/support/PlayerFolder.h"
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
  std::string Executable() const { return PlayerFolder::Executable(); }
  std::filesystem::path Folder() const { return player.Path(); }

  // A player at stage 2 with three keys whose every roulette sector wins, so the clear comes
  // after one spin and opens the chest.
  void PrepareAPlayerAtTheChest() {
    ASSERT_TRUE(player.Boot());
    ASSERT_TRUE(player.Execute({"UPDATE player_info SET current_stage_num = 2, key = 3 WHERE id = 1",
                                "UPDATE roulette SET count = ABS(count)"}));
  }

  Saved ReadBack() const {
    Saved saved;
    saved.coins = static_cast<int>(player.Integer("SELECT coin FROM player_info WHERE id = 1"));
    saved.keys = static_cast<int>(player.Integer("SELECT key FROM player_info WHERE id = 1"));
    for (int64_t skin : player.Integers("SELECT skin_id FROM player_skin")) saved.skins.insert(static_cast<int>(skin));
    return saved;
  }

  TempDir dir;
  PlayerFolder player{dir.path() / "player"};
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
      EXPECT_EQ(player.Integer("SELECT chest_keys FROM player_info"), 0);
      EXPECT_EQ(player.Integer("SELECT chest_open IN ('True', 1) FROM player_info"), 1)
          << "open still: its refills are left";
    } else if (c.killAt.count("ClearCoin")) {
      EXPECT_EQ(saved.keys, keysShown) << "the keys of the wallet and the run, before the chest";
    }
  }
}

// Killed with the chest open after its first box: the next start opens it again over the start
// screen with the two keys it had left, and nothing it paid is paid again.
TEST_F(RewardKillTest, AChestLeftOpenOpensAgainAtTheNextStartWithTheTriesItHadLeft) {
  PrepareAPlayerAtTheChest();
  const auto script = dir.path() / "play.script";
  std::ofstream(script) << kPlayToTheChest;
  const KilledRun first = KillAtLine(
      {Executable(), "--headless", "--script", script.string(), "--seed", "7", "--data-dir", Folder().string()},
      [](const std::string& text) {
        return IsReward(nlohmann::json::parse(text, nullptr, false), {"BoxCoin", "BoxSkin"});
      },
      240);
  ASSERT_TRUE(first.killed);
  EXPECT_EQ(player.Integer("SELECT chest_open IN ('True', 1) FROM player_info"), 1);
  EXPECT_EQ(player.Integer("SELECT chest_keys FROM player_info"), 2);
  EXPECT_EQ(ReadBack().keys, 0);
  const Saved killed = ReadBack();

  const auto again = dir.path() / "again.script";
  std::ofstream(again) << "until scene InGame 10\nautoplay on\nuntil state Play 60\nquit\n";
  const KilledRun second = KillAtLine(
      {Executable(), "--headless", "--script", again.string(), "--seed", "8", "--data-dir", Folder().string()},
      [](const std::string&) { return false; }, 240);
  int boxesOpened = 0;
  int coinsPaid = 0;
  for (const std::string& text : second.lines) {
    const auto line = nlohmann::json::parse(text, nullptr, false);
    if (line.value("state", "") == "Play") break;
    if (!IsReward(line, {"BoxCoin", "BoxSkin"})) continue;
    ++boxesOpened;
    if (line["type"] == "BoxCoin") coinsPaid += line["amount"].get<int>();
  }
  EXPECT_EQ(boxesOpened, 2) << "the two keys it had left, before the race";
  EXPECT_EQ(ReadBack().coins, killed.coins + coinsPaid);
  EXPECT_EQ(player.Integer("SELECT chest_open IN ('True', 1) FROM player_info"), 0) << "closed once used up";
}

}  // namespace
