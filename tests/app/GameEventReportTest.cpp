/*
 * Checks that events announced through the static GameReport hooks come out as one JSON object per
 * line, in call order. A GameEventReport is built over a string stream, five hooks are called, and
 * the text is parsed back. The same report is then queried for its counts, game state and open
 * popups, which must follow later hooks and scene loads.
 */
#include "app/GameEventReport.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

namespace {

// Parsing throws on a malformed line, so broken output fails the test instead of being skipped.
std::vector<nlohmann::json> Lines(const std::ostringstream& out) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

// The lines the race and the in-game flow will report through their hooks, as the README shows
// them.
TEST(GameEventReportTest, WritesEachHookAsItsJsonLine) {
  engine::Runtime runtime;
  engine::SceneManager::RegisterScene("ReportTest", [](engine::Scene&) {});
  engine::SceneManager::LoadScene("ReportTest");
  std::ostringstream out;
  GameEventReport report(out);

  GameReport::RaceEventHappened(RaceEvent::Finish);
  GameReport::GameStateChanged(GameState::Play);
  GameReport::Reward(RewardType::ClearCoin, 120);
  GameReport::PopupShown("CmnPopup");
  StageEndReport end;
  end.StageNum = 3;
  end.Order = 3;
  end.Stage = 12;
  end.Outcome = StageEndReport::Result::GameOver;
  end.PlayTime = 38.5;
  end.Items = 14;
  end.Coins = 420;
  end.Keys = 2;
  GameReport::StageEnded(end);

  const auto lines = Lines(out);
  ASSERT_EQ(lines.size(), 5u) << out.str();
  EXPECT_EQ(lines[0]["event"], "race");
  EXPECT_EQ(lines[0]["name"], "Finish");
  EXPECT_TRUE(lines[0]["t"].is_number());
  EXPECT_EQ(lines[1]["event"], "game_state");
  EXPECT_EQ(lines[1]["state"], "Play");
  // Whole objects are compared, so an extra key, such as the t of the race line, would fail here.
  EXPECT_EQ(lines[2], nlohmann::json::parse(R"({"event":"reward","type":"ClearCoin","amount":120})"));
  EXPECT_EQ(lines[3], nlohmann::json::parse(R"({"event":"popup","name":"CmnPopup","action":"show"})"));
  // No pose was set above, so the key must be present as null, not left out.
  EXPECT_EQ(lines[4], nlohmann::json::parse(R"({"event":"stage_end","stage_num":3,"order":3,"stage":12,
      "result":"gameover","play_time":38.5,"items":14,"pose":null,"coins":420,"keys":2})"));

  // Counts go by a race event's name as well as by a line's event value; an unreported name gives
  // 0.
  EXPECT_EQ(report.EventCount("Finish"), 1);
  EXPECT_EQ(report.EventCount("SomethingElse"), 0);
  EXPECT_EQ(report.EventCount("stage_end"), 1);
  EXPECT_EQ(report.CurrentGameState(), GameState::Play);
  EXPECT_EQ(report.OpenPopups(), std::vector<std::string>{"CmnPopup"});
  GameReport::PopupHidden("CmnPopup");
  EXPECT_TRUE(report.OpenPopups().empty());
  engine::SceneManager::LoadScene("ReportTest");
  EXPECT_EQ(report.CurrentGameState(), std::nullopt) << "a new scene has no state until its race tells one";
}

}  // namespace
