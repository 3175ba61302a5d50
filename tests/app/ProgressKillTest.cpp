// The game played through the built executable and killed with SIGKILL at moments the test does
// not choose (a random delay after a line), as a phone's system stops a game: in purchases of
// every kind, in the booking of a stage's result and in the treasure chest. After every kill the
// database holds each exchange whole or not at all: the coins taken are the prices of what is
// owned, no stage is half booked, and nothing shown as earned is lost.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/KillAtLine.h"
#include "tests/support/PlayerFolder.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kRichPlayer = 50000;

// Two random normal skins, two random item skins and one special skin, bought in the skin scene
// (on a channel whose skin scene gives nothing away).
constexpr const char* kShopping =
    "until scene InGame 10\n"
    "until button SkinBtn 10\n"
    "click SkinBtn\n"
    "until scene Skin 10\n"
    "until button NormalTabBtn 5\n"
    "click NormalTabBtn\n"
    "until button UnlockSkinBtn 5\n"
    "click UnlockSkinBtn\n"
    "wait 0.3\n"
    "click UnlockSkinBtn\n"
    "wait 0.3\n"
    "click ItemTabBtn\n"
    "until button UnlockItemBtn 5\n"
    "click UnlockItemBtn\n"
    "wait 0.3\n"
    "click UnlockItemBtn\n"
    "wait 0.3\n"
    "click SpecialTabBtn\n"
    "until button SkinCell_SpecialPanda 5\n"
    "click SkinCell_SpecialPanda\n"
    "until button GetCoinBtn 5\n"
    "click GetCoinBtn\n"
    "wait 1\n"
    "quit\n";

bool IsSceneLoaded(const std::string& text, const char* scene) {
  const auto line = nlohmann::json::parse(text, nullptr, false);
  return line.is_object() && line.value("event", "") == "scene_loaded" && line.value("scene", "") == scene;
}

class ProgressKillTest : public ::testing::Test {
 protected:
  std::vector<std::string> Play(const std::vector<std::string>& options) const {
    std::vector<std::string> argv = {PlayerFolder::Executable(), "--headless", "--data-dir", player.Path().string()};
    argv.insert(argv.end(), options.begin(), options.end());
    return argv;
  }

  // Keeps the folder as it is now, for the next round to start from.
  void KeepFolder() {
    std::filesystem::remove_all(kept);
    std::filesystem::copy(player.Path(), kept, std::filesystem::copy_options::recursive);
  }
  void RestoreFolder() {
    std::filesystem::remove_all(player.Path());
    std::filesystem::copy(kept, player.Path(), std::filesystem::copy_options::recursive);
  }

  std::set<int64_t> OwnedSkins() const {
    const auto ids = player.Integers("SELECT skin_id FROM player_skin");
    return {ids.begin(), ids.end()};
  }

  // What a skin costs in the shop: a random normal or item skin its parameter's price, a special
  // skin its own.
  int64_t PriceOf(int64_t skinId) const {
    const int64_t type = player.Integer("SELECT skin_type FROM skin WHERE id = " + std::to_string(skinId));
    if (type == 3) return player.Integer("SELECT coin FROM skin WHERE id = " + std::to_string(skinId));
    const char* parameter = type == 2 ? "get_item_coin" : "get_skin_coin";
    return player.Integer(std::string("SELECT number FROM parameter WHERE keyword = '") + parameter + "'");
  }

  TempDir dir;
  PlayerFolder player{dir.path() / "player"};
  std::filesystem::path kept = dir.path() / "kept";
  std::mt19937 random{20270104};
};

TEST_F(ProgressKillTest, APurchaseKilledAtAnyMomentTakesExactlyThePricesOfWhatIsOwned) {
  ASSERT_TRUE(player.Boot());
  ASSERT_TRUE(player.Execute({"UPDATE player_info SET coin = " + std::to_string(kRichPlayer) + " WHERE id = 1"}));
  KeepFolder();
  const std::set<int64_t> ownedBefore = OwnedSkins();
  const auto script = dir.path() / "shopping.script";
  std::ofstream(script) << kShopping;

  // Uncut, the script buys skins of every kind, and takes the time the kills are spread over:
  // from the skin scene on.
  std::chrono::steady_clock::time_point inTheShop;
  const KilledRun whole = KillAtLine(
      Play({"--seed", "7", "--channel", "vivo", "--script", script.string()}),
      [&inTheShop](const std::string& line) {
        if (IsSceneLoaded(line, "Skin")) inTheShop = std::chrono::steady_clock::now();
        return false;
      },
      120);
  const auto shopping =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - inTheShop);
  std::set<int64_t> types;
  for (int64_t skin : OwnedSkins()) {
    if (!ownedBefore.count(skin))
      types.insert(player.Integer("SELECT skin_type FROM skin WHERE id = " + std::to_string(skin)));
  }
  ASSERT_EQ(types, (std::set<int64_t>{1, 2, 3}))
      << "normal, item and special skins bought; last line: " << (whole.lines.empty() ? "" : whole.lines.back());

  std::uniform_int_distribution<int64_t> moment(0, shopping.count());
  for (int round = 0; round < 16; ++round) {
    const std::chrono::microseconds delay(moment(random));
    SCOPED_TRACE("killed " + std::to_string(delay.count()) + " us after the skin scene loaded");
    RestoreFolder();
    KillAtLine(
        Play({"--seed", "7", "--channel", "vivo", "--script", script.string()}),
        [](const std::string& line) { return IsSceneLoaded(line, "Skin"); }, 120, delay);
    int64_t prices = 0;
    for (int64_t skin : OwnedSkins()) {
      if (!ownedBefore.count(skin)) prices += PriceOf(skin);
    }
    EXPECT_EQ(kRichPlayer - player.Integer("SELECT coin FROM player_info"), prices);
    const std::set<int64_t> owned = OwnedSkins();
    EXPECT_EQ(owned.count(player.Integer("SELECT player_skin_id FROM player_info")), 1u) << "the skin worn is owned";
    EXPECT_EQ(owned.count(player.Integer("SELECT player_item_id FROM player_info")), 1u) << "the item worn is owned";
  }
}

// What the lines of a run showed as paid, and what the database must hold for it.
struct Shown {
  int64_t coinsBesideClears = 0;  // give-ups and treasure boxes: no clear record tells of them
  int stageEnds = 0;
};

Shown ShownBy(const std::vector<std::string>& lines) {
  Shown shown;
  for (const std::string& text : lines) {
    const auto line = nlohmann::json::parse(text, nullptr, false);
    if (!line.is_object()) continue;
    if (line.value("event", "") == "stage_end") ++shown.stageEnds;
    if (line.value("event", "") != "reward") continue;
    const std::string type = line.value("type", "");
    if (type == "None" || type == "BoxCoin") shown.coinsBesideClears += line.value("amount", 0);
  }
  return shown;
}

// The moments a round is killed around: the clear being booked, the chest opening, a box paying.
struct KillMoment {
  const char* name;
  std::function<bool(const nlohmann::json&)> at;
};

const std::vector<KillMoment>& KillMoments() {
  static const std::vector<KillMoment> moments = {
      {"the clear", [](const nlohmann::json& line) { return line.value("state", "") == "Clear"; }},
      {"the chest opening",
       [](const nlohmann::json& line) {
         return line.value("event", "") == "popup" && line.value("name", "") == "SelectBoxPopup" &&
                line.value("action", "") == "show";
       }},
      {"a box paying",
       [](const nlohmann::json& line) {
         const std::string type = line.value("type", "");
         return line.value("event", "") == "reward" && (type == "BoxCoin" || type == "BoxSkin");
       }},
  };
  return moments;
}

bool ChestShownBeforeTheRace(const std::vector<std::string>& lines) {
  for (const std::string& text : lines) {
    const auto line = nlohmann::json::parse(text, nullptr, false);
    if (!line.is_object()) continue;
    if (line.value("event", "") == "popup" && line.value("name", "") == "SelectBoxPopup") return true;
    if (line.value("state", "") == "Play") return false;
  }
  return true;  // killed before the race began
}

TEST_F(ProgressKillTest, AStageResultOrATreasureChestKilledAtAnyMomentIsBookedWholeAndNothingShownIsLost) {
  ASSERT_TRUE(player.Boot());
  // The coins of every clear are its order's; the other coins are in the lines.
  int64_t coinsBesideClears = 0;
  const int64_t largestSingleCoins =
      std::max(player.Integer("SELECT MAX(coin) FROM stage_order"), player.Integer("SELECT MAX(coin) FROM box_coin"));
  // The clear's booking twice as often as each of the chest's moments; a booking with its disk
  // syncs takes tens of milliseconds on a busy disk, the kills are spread over more.
  std::discrete_distribution<size_t> which({2, 1, 1});
  std::uniform_int_distribution<int64_t> moment(0, 150000);
  bool chestWasOpen = false;
  int killed = 0;
  for (int round = 0; round < 20; ++round) {
    const KillMoment& kill = KillMoments()[which(random)];
    const std::chrono::microseconds delay(moment(random));
    SCOPED_TRACE("round " + std::to_string(round) + ": killed " + std::to_string(delay.count()) + " us after " +
                 kill.name);
    // Keys for a chest at the next clear.
    if (!chestWasOpen) {
      ASSERT_TRUE(player.Execute({"UPDATE player_info SET key = 3 WHERE id = 1"}));
    }
    const KilledRun run = KillAtLine(
        Play({"--autoplay", "--stages", "2", "--seed", std::to_string(100 + round)}),
        [&kill](const std::string& text) {
          const auto line = nlohmann::json::parse(text, nullptr, false);
          return line.is_object() && kill.at(line);
        },
        240, delay);
    killed += run.killed ? 1 : 0;
    coinsBesideClears += ShownBy(run.lines).coinsBesideClears;
    if (chestWasOpen) {
      EXPECT_TRUE(ChestShownBeforeTheRace(run.lines)) << "the chest left open opens again first";
    }

    const int64_t stageNum = player.Integer("SELECT current_stage_num FROM player_info");
    // Row 1 of a new player's table holds no clear (order 0).
    const auto orders = player.Integers("SELECT order_id FROM player_clear_stage WHERE order_id > 0 ORDER BY order_id");
    ASSERT_EQ(static_cast<int64_t>(orders.size()), stageNum - 1) << "a clear record for every stage passed";
    for (size_t i = 0; i < orders.size(); ++i) EXPECT_EQ(orders[i], static_cast<int64_t>(i) + 1);
    // An order past the table pays the parameter's coins.
    const int64_t clearCoins = player.Integer(
        "SELECT COALESCE(SUM(COALESCE(o.coin, (SELECT number FROM parameter WHERE keyword = 'random_order_coin'))), 0) "
        "FROM player_clear_stage c LEFT JOIN stage_order o ON o.id = c.order_id WHERE c.order_id > 0");
    const int64_t coins = player.Integer("SELECT coin FROM player_info");
    // A payment committed in the instant before its line was printed is in the file unshown.
    EXPECT_GE(coins - clearCoins, coinsBesideClears) << "every coin shown is in the database";
    EXPECT_LE(coins - clearCoins, coinsBesideClears + largestSingleCoins) << "nothing is paid twice";
    coinsBesideClears = coins - clearCoins;
    // A flag is kept as the text True or False.
    chestWasOpen = player.Integer("SELECT chest_open IN ('True', 1) FROM player_info") == 1;
    if (chestWasOpen) {
      EXPECT_EQ(player.Integer("SELECT key FROM player_info"), 0) << "an open chest has spent the wallet's keys";
      const int64_t chestKeys = player.Integer("SELECT chest_keys FROM player_info");
      EXPECT_TRUE(chestKeys >= 0 && chestKeys <= 3) << chestKeys;
    }
    // A skin won in a dialog or a box is owned with its wearing, or neither.
    const std::set<int64_t> owned = OwnedSkins();
    EXPECT_EQ(owned.count(player.Integer("SELECT player_skin_id FROM player_info")), 1u);
    EXPECT_EQ(owned.count(player.Integer("SELECT player_item_id FROM player_info")), 1u);
  }
  EXPECT_GE(killed, 14) << "most rounds were cut short";
}

}  // namespace
