// A bot run of the built game on a disk whose every sync takes 50 ms (PLIMBO_SYNC_DELAY_MS):
// every save still lands. Killed the moment its last stage end is shown, or left to quit by
// itself, the database holds every stage and every coin the lines showed.
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/KillAtLine.h"
#include "tests/support/PlayerFolder.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kStages = 3;

// Parsing with exceptions off turns a line that is not JSON into a discarded value. The is_object
// check must come first, because value() throws on anything but an object.
bool IsStageEnd(const nlohmann::json& line) { return line.is_object() && line.value("event", "") == "stage_end"; }

TEST(SlowDiskTest, EverySaveOfABotRunLandsOnADiskThatSyncsSlowly) {
  struct Case {
    const char* name;
    bool killAtTheLastStageEnd;
  };
  for (const Case& c : {Case{"killed at the last stage end", true}, Case{"quitting by itself", false}}) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    PlayerFolder player{dir.path() / "player"};
    ASSERT_TRUE(player.Boot());
    // Both baselines are read after the boot and before the bot run, so the differences checked
    // below cover only what that run adds.
    const int64_t coinsBefore = player.Integer("SELECT coin FROM player_info");
    const int64_t stageBefore = player.Integer("SELECT current_stage_num FROM player_info");
    ::setenv("PLIMBO_SYNC_DELAY_MS", "50", 1);
    int stageEnds = 0;
    const KilledRun run = KillAtLine(
        {PlayerFolder::Executable(), "--headless", "--data-dir", player.Path().string(), "--autoplay", "--stages",
         std::to_string(kStages), "--seed", "11"},
        [&](const std::string& text) {
          // The order of the operands matters: the counter moves only on a stage end, and the kill
          // flag comes last so that stage ends are counted in both cases. With the flag first, the
          // run that quits by itself would leave the count at 0 and fail the check against
          // kStages.
          return IsStageEnd(nlohmann::json::parse(text, nullptr, false)) && ++stageEnds == kStages &&
                 c.killAtTheLastStageEnd;
        },
        240);
    ::unsetenv("PLIMBO_SYNC_DELAY_MS");
    EXPECT_EQ(run.killed, c.killAtTheLastStageEnd);
    if (!c.killAtTheLastStageEnd) {
      EXPECT_EQ(run.exitCode, 0);
    }

    int64_t coinsShown = 0;
    int64_t clearsShown = 0;
    const std::set<std::string> coinRewards = {"ClearCoin", "GameOverCoin", "None", "BoxCoin"};
    for (const std::string& text : run.lines) {
      const auto line = nlohmann::json::parse(text, nullptr, false);
      if (IsStageEnd(line) && line.value("result", "") == "clear") ++clearsShown;
      if (line.is_object() && line.value("event", "") == "reward" && coinRewards.count(line.value("type", ""))) {
        coinsShown += line.value("amount", 0);
      }
    }
    EXPECT_EQ(stageEnds, kStages);
    // A stage can end without being cleared, so the database is compared with the clears shown,
    // not with kStages: with 2 clears in 3 stages, the stage number rises by 2.
    EXPECT_EQ(player.Integer("SELECT current_stage_num FROM player_info") - stageBefore, clearsShown);
    EXPECT_EQ(player.Integer("SELECT COUNT(*) FROM player_clear_stage WHERE order_id > 0"), clearsShown);
    // At least, not exactly: the database may hold more coins than the lines showed, but never
    // fewer.
    EXPECT_GE(player.Integer("SELECT coin FROM player_info") - coinsBefore, coinsShown) << "every coin shown is in";
  }
}

}  // namespace
