#include "app/ScriptRunner.h"

#include <optional>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "app/AppOptions.h"
#include "app/GameEventReport.h"
#include "app/ScriptSession.h"
#include "engine/core/Runtime.h"
#include "tests/support/LogCapture.h"

namespace {

// The stage ends the bot's run waits for, without the bot: the test says when a stage ends.
std::vector<ScriptCommand> StageEndsOf(int stages) {
  AppOptions options;
  options.autoplay = true;
  options.stages = stages;
  std::vector<ScriptCommand> commands = ScriptSession::PlanFor(options).commands;
  std::erase_if(commands, [](const ScriptCommand& command) { return command.kind == ScriptCommand::Kind::Autoplay; });
  return commands;
}

class StageEndsTest : public ::testing::Test {
 protected:
  // Plays frames for `seconds` of game time, or until the run ends; its exit code then.
  std::optional<int> PlayFor(ScriptRunner& runner, double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
      if (const auto code = runner.BeforeFrame()) return code;
      runtime.Step(1.0 / 60.0);
    }
    return runner.BeforeFrame();
  }

  LogCapture log;
  engine::Runtime runtime;
  std::ostringstream out;
  GameEventReport events{out};
};

// A long run is stuck only when one stage takes too long, however long the run has been going.
TEST_F(StageEndsTest, EachStageOfABotRunHasItsOwnTime) {
  ScriptRunner runner(StageEndsOf(3), "--autoplay", events, out, nullptr);
  const double almostAStage = ScriptSession::kStageSecondsForTheBot - 10.0;
  for (int stage = 0; stage < 2; ++stage) {
    ASSERT_EQ(PlayFor(runner, almostAStage), std::nullopt) << "stage " << stage + 1;
    GameReport::StageEnded(StageEndReport{});
  }
  ASSERT_EQ(PlayFor(runner, almostAStage), std::nullopt);
  GameReport::StageEnded(StageEndReport{});
  EXPECT_EQ(PlayFor(runner, 0.0), 0);

  ScriptRunner stuck(StageEndsOf(2), "--autoplay", events, out, nullptr);
  ASSERT_EQ(PlayFor(stuck, almostAStage), std::nullopt);
  GameReport::StageEnded(StageEndReport{});
  EXPECT_EQ(PlayFor(stuck, ScriptSession::kStageSecondsForTheBot + 1.0), ScriptRunner::kScriptFailed)
      << "the second stage never ends";
}

}  // namespace
