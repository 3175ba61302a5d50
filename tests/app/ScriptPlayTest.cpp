// Plays the real game headless through scripts, on a real database in a temporary data folder,
// through the built executable as a player's tools would run it.
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "game/data/EncryptedDatabase.h"
#include "game/data/SaveFileUtility.h"
#include "game/data/SqlCipher.h"
#include "game/data/SqlStatement.h"
#include "game/services/DebugService.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestHttpServer.h"
#include "tests/support/UnwritableFile.h"

namespace {

std::string ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct PlayedRun {
  int exitCode = -1;
  std::vector<nlohmann::json> lines;  // stdout, one JSON object a line
  std::string errors;                 // stderr: the log and the driver's messages

  std::vector<nlohmann::json> Events(const std::string& event) const {
    std::vector<nlohmann::json> found;
    for (const auto& line : lines) {
      if (line["event"] == event) found.push_back(line);
    }
    return found;
  }
};

class ScriptPlayTest : public ::testing::Test {
 protected:
  // Runs `plimbo --headless --script` on `script` in the data folder `player`.
  PlayedRun Play(const std::string& script, const std::string& player = "player", const std::string& more = "") {
    const auto file = dir / (player + ".script");
    std::ofstream(file) << script;
    return Run("--script " + file.string() + " " + more, player);
  }

  // Runs `plimbo --headless` with `arguments` in the data folder `player`.
  PlayedRun Run(const std::string& arguments, const std::string& player) {
    const auto errors = dir / (player + ".stderr");
    const std::string command = std::string(PLIMBO_BINARY_DIR) + "/app/plimbo --headless " + arguments +
                                " --data-dir " + (dir / player).string() + " 2>" + errors.string();
    PlayedRun run;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) throw std::runtime_error("cannot start " + command);
    std::string text;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe.get())) {
      text += buffer.data();
      if (!text.empty() && text.back() == '\n') {
        run.lines.push_back(nlohmann::json::parse(text));
        text.clear();
      }
    }
    const int status = pclose(pipe.release());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.errors = ReadWholeFile(errors);
    return run;
  }

  // The player's game start stamp as the database file holds it.
  int64_t SavedGameStart(const std::string& player) const {
    return SavedNumber(player, "SELECT game_started_at FROM player_info WHERE id = 1");
  }

  // Writes the player's stage number and keys into the database, as an earlier session left them.
  void SetPlayerProgress(const std::string& player, int stageNum, int keys) const {
    const auto folder = dir / player;
    EncryptedDatabase database((folder / "tmp.png").string(), [folder] {
      return SaveFileUtility::ReadKeyEntry(folder / std::string(SaveFileUtility::KeyFileName), "DBKey");
    });
    ASSERT_EQ(database.Acquire(), 0);
    SqlStatement update;
    const std::string sql = "UPDATE player_info SET current_stage_num = " + std::to_string(stageNum) +
                            ", key = " + std::to_string(keys) + " WHERE id = 1";
    ASSERT_EQ(update.Prepare(database.Handle(), sql), 0);
    EXPECT_EQ(update.Step(), SQLITE_DONE);
    update.Finalize();
    // Every sector of the wheel wins, so a spin never offers a second one.
    SqlStatement wheel;
    ASSERT_EQ(wheel.Prepare(database.Handle(), "UPDATE roulette SET count = ABS(count)"), 0);
    EXPECT_EQ(wheel.Step(), SQLITE_DONE);
    wheel.Finalize();
    database.Release();
  }

  // One whole-number cell of the player's database, or -1 when it cannot be read.
  int64_t SavedNumber(const std::string& player, const std::string& sql) const {
    const auto folder = dir / player;
    EncryptedDatabase database((folder / "tmp.png").string(), [folder] {
      return SaveFileUtility::ReadKeyEntry(folder / std::string(SaveFileUtility::KeyFileName), "DBKey");
    });
    if (database.Acquire() != 0) return -1;
    SqlStatement select;
    int64_t value = -1;
    if (select.Prepare(database.Handle(), sql) == 0 && select.Step() == SQLITE_ROW) value = select.ColumnInt(0);
    select.Finalize();
    database.Release();
    return value;
  }

  TempDir dir;
};

TEST_F(ScriptPlayTest, BootsToTheRaceSceneDumpsItAndATimedOutUntilEndsWithThreeNamingItsLine) {
  const PlayedRun run = Play(
      "until scene InGame 10\n"
      "dump\n"
      "until button NoSuchBtn 0.5   # never shows\n"
      "dump\n");
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_NE(run.errors.find("player.script:3: until button NoSuchBtn 0.5: not met within 0.5 s (no active object "
                            "of that name)"),
            std::string::npos)
      << run.errors;
  const auto dumps = run.Events("state");
  ASSERT_EQ(dumps.size(), 1u) << "the run ends at the line that failed";
  EXPECT_EQ(dumps[0]["scene"], "InGame");
  EXPECT_EQ(dumps[0]["stage_num"], 1);
  EXPECT_EQ(dumps[0]["coins"], 0);
  EXPECT_EQ(dumps[0]["keys"], 0);
  EXPECT_TRUE(dumps[0]["popups"].empty());
  EXPECT_TRUE(dumps[0]["buttons"].is_array());
  EXPECT_TRUE(dumps[0]["scene_scale"].is_null()) << "headless, nothing is drawn";
  EXPECT_EQ(run.Events("scene_loaded").size(), 2u) << "the boot and scene lines are there too";
}

// With a database the game may not write, the message box saying so is the dialog on screen:
// the script sees its buttons, presses OK as a finger would, and the box goes.
TEST_F(ScriptPlayTest, ClickPressesARealDialogsButtonThroughThePointer) {
  ASSERT_EQ(Play("until scene InGame 10\n").exitCode, 0);
  UnwritableFile readOnly(dir / "player" / "tmp.png");
  if (!readOnly.Works()) GTEST_SKIP() << "this process cannot make a file unwritable for itself";
  const PlayedRun run = Play(
      "until scene InGame 10\n"
      "until button YesBtn 5\n"
      "dump\n"
      "click YesBtn\n"
      "wait 1\n"
      "dump\n"
      "click YesBtn\n");
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_NE(run.errors.find("player.script:7: click YesBtn: cannot press YesBtn: no active object of that name"),
            std::string::npos)
      << run.errors;
  const auto popups = run.Events("popup");
  ASSERT_EQ(popups.size(), 2u);
  EXPECT_EQ(popups[0], nlohmann::json::parse(R"({"event":"popup","name":"CmnPopup","action":"show"})"));
  EXPECT_EQ(popups[1], nlohmann::json::parse(R"({"event":"popup","name":"CmnPopup","action":"hide"})"));
  const auto dumps = run.Events("state");
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_EQ(dumps[0]["popups"], nlohmann::json::parse(R"(["CmnPopup"])"));
  EXPECT_EQ(dumps[0]["buttons"], nlohmann::json::parse(R"(["YesBtn","CloseBtn"])"));
  EXPECT_TRUE(dumps[1]["popups"].empty());
  // The dialog's buttons went with it; the race screen's own stay.
  for (const auto& button : dumps[1]["buttons"]) {
    EXPECT_NE(button, "YesBtn");
    EXPECT_NE(button, "CloseBtn");
  }
  EXPECT_NE(std::find(dumps[1]["buttons"].begin(), dumps[1]["buttons"].end(), "StartBtn"), dumps[1]["buttons"].end());
}

TEST_F(ScriptPlayTest, QuitEndsTheRunAtOnceAndSavesAsAPlayerQuitting) {
  ASSERT_EQ(Play("until scene InGame 10\nquit\n").exitCode, 0);
  const int64_t firstStart = SavedGameStart("player");
  ASSERT_GT(firstStart, 0);
  // The next start is stamped ten days later, and only a save writes the stamp.
  engine::Application::SetPersistentDataPath(dir / "player");
  DebugService::SetManualDateTime(true);
  DebugService::SetManualDiffTime(10 * 24 * 3600);
  engine::Application::SetPersistentDataPath({});

  const PlayedRun run = Play("until scene InGame 10\nquit\nuntil button NoSuchBtn 1\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.errors.find("NoSuchBtn"), std::string::npos) << "nothing runs after quit";
  EXPECT_GE(SavedGameStart("player"), firstStart + 9 * 24 * 3600);
}

TEST_F(ScriptPlayTest, ABadLineEndsWithThreeBeforeAnythingRuns) {
  const PlayedRun run = Play("until scene InGame\nquit now\n");
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_NE(run.errors.find("player.script:2: expected 'quit'"), std::string::npos) << run.errors;
  EXPECT_TRUE(run.lines.empty());
  EXPECT_FALSE(std::filesystem::exists(dir / "player" / "tmp.png")) << "the game did not start";
}

TEST_F(ScriptPlayTest, ScriptsThatCannotBePlayedEndAtOnceWithThreeNamingTheFile) {
  const auto endless = dir / "endless.script";
  std::ofstream(endless) << "until scene InGame\nwait 1e300\n";
  const auto pipe = dir / "pipe.script";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  for (const std::filesystem::path& file : {endless, std::filesystem::path("/dev/zero"), pipe, dir.path()}) {
    SCOPED_TRACE(file);
    const PlayedRun run = Run("--script " + file.string(), "player");
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_NE(run.errors.find("plimbo: " + file.string() + ":"), std::string::npos) << run.errors;
    EXPECT_TRUE(run.lines.empty());
  }
}

TEST_F(ScriptPlayTest, AMasterServersNegativePriceIsRefusedAndTheShippedPricesAreKept) {
  const auto masters = engine::Application::dataPath() / "BuildIn" / "Master";
  auto game = nlohmann::ordered_json::parse(ReadWholeFile(masters / "game.json"));
  const int64_t shippedPrice = game["gameMaster"]["skin"][4]["coin"];
  const int64_t skinId = game["gameMaster"]["skin"][4]["id"];
  game["gameMaster"]["skin"][4]["coin"] = -500;
  TestHttpServer server;
  server.SetRoute("/m/version", {200, ReadWholeFile(masters / "version.json")});
  server.SetRoute("/m/game", {200, game.dump()});
  const PlayedRun run = Play("until scene InGame\nquit\n", "player", "--master-url " + server.url("/m/{1}"));
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  const auto steps = run.Events("boot_step");
  const auto download =
      std::find_if(steps.begin(), steps.end(), [](const auto& step) { return step["step"] == "DownloadMasterData"; });
  ASSERT_NE(download, steps.end());
  EXPECT_EQ((*download)["downloaded"], 0);
  EXPECT_NE(run.errors.find("the downloaded Game master is refused (table skin, row 3, coin = -500 is below 0)"),
            std::string::npos)
      << run.errors;
  EXPECT_EQ(SavedNumber("player", "SELECT coin FROM skin WHERE id = " + std::to_string(skinId)), shippedPrice);
  EXPECT_EQ(SavedNumber("player", "SELECT COUNT(*) FROM skin WHERE coin < 0"), 0);
}

TEST_F(ScriptPlayTest, WhatThisRunCannotDoEndsWithThreeAndSaysWhy) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"screenshot shot.png", "a screenshot needs the window"},
  };
  for (const auto& [line, reason] : cases) {
    const PlayedRun run = Play("until scene InGame 10\n" + line + "\n");
    EXPECT_EQ(run.exitCode, 3) << line;
    EXPECT_NE(run.errors.find("player.script:2: " + line + ": " + reason), std::string::npos) << run.errors;
  }
}

// Two runs with one seed on the same data (here: none yet) print the same lines, wall times aside.
TEST_F(ScriptPlayTest, TheSameSeedGivesTheSameLines) {
  const std::string script = "until scene InGame 10\nwait 1\ndump\n";
  auto linesOf = [&](const std::string& player) {
    PlayedRun run = Play(script, player, "--seed 42");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    for (auto& line : run.lines) line.erase("wallMs");
    return run.lines;
  };
  const auto first = linesOf("first");
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, linesOf("second"));
}

// The goal's roulette lands where the seed says: two runs of one seed on copies of one player's
// data spin to the same result and end the stage alike.
TEST_F(ScriptPlayTest, TheRouletteRepeatsUnderOneSeed) {
  ASSERT_EQ(Play("until scene InGame 10\nquit\n", "first").exitCode, 0);
  SetPlayerProgress("first", 2, 0);
  std::filesystem::copy(dir / "first", dir / "second", std::filesystem::copy_options::recursive);
  const std::string script =
      "until scene InGame 10\n"
      "autoplay on\n"
      "until event ChallengeEnd 120\n"
      "dump\n"
      "until event stage_end 60\n";
  auto spin = [&](const std::string& player) {
    PlayedRun run = Play(script, player, "--seed 11");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    for (auto& line : run.lines) line.erase("wallMs");
    return run;
  };
  const PlayedRun first = spin("first");
  const auto dumps = first.Events("state");
  ASSERT_EQ(dumps.size(), 1u);
  ASSERT_EQ(first.Events("stage_end").size(), 1u);
  const PlayedRun second = spin("second");
  ASSERT_EQ(second.Events("state").size(), 1u);
  EXPECT_EQ(second.Events("state")[0]["user"], dumps[0]["user"]) << "the items after the spin";
  EXPECT_EQ(second.Events("stage_end"), first.Events("stage_end"));
  EXPECT_EQ(second.lines, first.lines);
}

// The bot plays a new player's first two stages from the start button on, as a player would; the
// first stage is one an attentive player clears.
TEST_F(ScriptPlayTest, TheBotPlaysTwoStagesInARowAndClearsTheFirst) {
  const PlayedRun run = Run("--autoplay --stages 2 --seed 3", "bot");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  const auto ends = run.Events("stage_end");
  ASSERT_EQ(ends.size(), 2u) << run.errors;
  EXPECT_EQ(ends[0]["stage_num"], 1);
  EXPECT_EQ(ends[0]["result"], "clear");
  EXPECT_EQ(ends[1]["stage_num"], 2);
  EXPECT_GT(ends[0]["play_time"].get<double>(), 0.0);
  for (const auto& line : run.Events("reward")) {
    EXPECT_NE(line["type"], "HomeItemCount") << "the reward-item video is never watched";
  }
  const std::string sdkCalls = ReadWholeFile(dir / "bot" / "nalvex-sdk.jsonl");
  EXPECT_EQ(sdkCalls.find("VideoCallBack"), std::string::npos) << "no rewarded video was played: " << sdkCalls;
  // What the publisher's device was told of each stage's start and end, from its log.
  std::vector<std::string> levels;
  std::istringstream log(sdkCalls);
  for (std::string text; std::getline(log, text);) {
    const auto call = nlohmann::json::parse(text);
    const std::string method = call["call"];
    if (method == "startLevel" || method == "finishLevel" || method == "failLevel") {
      levels.push_back(method + " " + call["args"][0].get<std::string>());
    } else if (method == "TJCustomEvent" && call["args"][0] == "self_InGame") {
      for (const auto& [key, value] : call["args"][1].items()) levels.push_back(key + "=" + value.get<std::string>());
    }
  }
  ASSERT_GE(levels.size(), 6u) << sdkCalls;
  const std::string firstTime = "time=" + std::to_string(std::clamp(ends[0]["play_time"].get<int>(), 1, 300));
  EXPECT_EQ(std::vector<std::string>(levels.begin(), levels.begin() + 6),
            (std::vector<std::string>{"startLevel L_1", "finishLevel L_2", firstTime, "result=0", "level=2",
                                      "startLevel L_2"}));
}

// A long-playing player's folder in which the bot, on its 295th stage, once stopped on the spot
// of one of its items as the item came back, and stood there for good waiting to take it.
TEST_F(ScriptPlayTest, TheBotTakesAnItemThatComesBackUnderItAndPlaysOn) {
  std::filesystem::copy(std::filesystem::path(PLIMBO_SOURCE_DIR) / "tests/app/data/item-under-a-standing-bot",
                        dir / "veteran");
  const PlayedRun run = Run("--autoplay --stages 3 --seed 100003", "veteran");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  const auto ends = run.Events("stage_end");
  ASSERT_EQ(ends.size(), 3u) << run.errors;
  EXPECT_EQ(ends[2]["stage_num"], 295);
}

// `autoplay on` in the middle of a script hands the character to the bot until `autoplay off`;
// the script goes on with the stick and the pointer let go.
TEST_F(ScriptPlayTest, AScriptHandsTheCharacterToTheBotAndTakesItBack) {
  const PlayedRun run = Play(
      "until scene InGame 10\n"
      "autoplay on\n"
      "until state Play 10   # the bot presses the start\n"
      "wait 3\n"
      "autoplay off\n"
      "dump\n"
      "wait 1\n"
      "dump\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  const auto dumps = run.Events("state");
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_EQ(dumps[0]["game_state"], "Play");
  EXPECT_GT(dumps[0]["user"]["z"].get<double>(), 3.0) << "the bot ran";
  EXPECT_NEAR(dumps[1]["user"]["z"].get<double>(), dumps[0]["user"]["z"].get<double>(), 0.5)
      << "handed back, the character stands";
}

// Order 2 is the first whose stage has a challenge. The goal walks the user to the roulette, the
// challenge dialog's start button spins it, and once it has stopped the judge ranks the runners
// and the stage is cleared; with three keys in the wallet the treasure chest opens after the
// clear and takes them all.
TEST_F(ScriptPlayTest, TheRouletteSpinsAtTheGoalThenTheClearOpensTheChestAtThreeKeys) {
  ASSERT_EQ(Play("until scene InGame 10\nquit\n").exitCode, 0);
  SetPlayerProgress("player", 2, 3);
  const PlayedRun run = Play(
      "until scene InGame 10\n"
      "until button StartBtn 10\n"
      "click StartBtn\n"
      "stick 0 1\n"
      "until event Finish 120\n"
      "stick 0 0\n"
      "until event ChallengeStart 60\n"
      "until button StartBtn 10   # the challenge dialog's\n"
      "click StartBtn\n"
      "until event ChallengeEnd 30\n"
      "until event Clear 60\n"
      "autoplay on   # the bot takes each dialog's plain way on and opens the chest's boxes\n"
      "until state None 120   # the next race\n"
      "dump\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  std::vector<std::string> raceEvents;
  for (const auto& line : run.Events("race")) {
    const std::string name = line["name"];
    if (name != "Key") raceEvents.push_back(name);
  }
  const std::vector<std::string> expected = {"Finish", "ChallengeStart", "ChallengeEnd", "Clear"};
  ASSERT_GE(raceEvents.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(raceEvents.end() - 4, raceEvents.end()), expected);
  const auto ends = run.Events("stage_end");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0]["result"], "clear");
  EXPECT_EQ(ends[0]["order"], 2);

  std::vector<std::string> shown;
  for (const auto& popup : run.Events("popup")) {
    if (popup["action"] == "show") shown.push_back(popup["name"]);
  }
  EXPECT_NE(std::find(shown.begin(), shown.end(), "ChallengePopup"), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "SelectBoxPopup"), shown.end()) << "the chest never opened";
  const auto dumps = run.Events("state");
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(dumps[0]["keys"], 0) << "opening the chest spends every key";
  EXPECT_EQ(dumps[0]["stage_num"], 3);
}

// The start button's offer of a locked skin for the race, played through the desktop SDK
// simulator's options: free on stage 3; on a video channel at stage 5 a video that pays takes the
// offer away, one that fails leaves it up until its refuse button (after 2 s) is pressed, and with
// no video ready there is no offer at all.
TEST_F(ScriptPlayTest, TheStartButtonsSkinOfferIsTakenOrRefusedThroughClicks) {
  struct Case {
    const char* name;
    int stage;
    std::string options;
    std::string afterStart;  // script lines once the start button has been pressed
    bool offered;
    std::string buttonsAtFirst;  // of the offer, while it is up
    bool videoPaid = false;
  };
  const std::vector<Case> cases = {
      {"stage 3: free, and no refuse button comes", 3, "",
       "until button YesBtn 5\nwait 3\ndump\nclick YesBtn\nwait 1\ndump\n", true, R"(["YesBtn"])"},
      {"stage 5: a watched video", 5, "--channel vivo --ad-video-seconds 0.5",
       "until button YesBtn 5\ndump\nclick YesBtn\nwait 1\ndump\n", true, R"(["YesBtn"])", true},
      {"stage 5: a video that fails, then the refuse button", 5,
       "--channel vivo --ad-video-fails --ad-video-seconds 0.5",
       "until button YesBtn 5\nclick YesBtn\nwait 1\nuntil button NoBtn 3\ndump\nclick NoBtn\nwait 1\ndump\n", true,
       R"(["YesBtn","NoBtn"])"},
      {"stage 5: no video ready", 5, "--channel vivo --ad-ready none", "wait 1\ndump\nwait 1\ndump\n", false, "[]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dir / "player");
    ASSERT_EQ(Play("until scene InGame 10\nquit\n").exitCode, 0);
    SetPlayerProgress("player", c.stage, 0);
    const PlayedRun run =
        Play("until scene InGame 10\nuntil button StartBtn 10\nclick StartBtn\n" + c.afterStart, "player", c.options);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const auto popups = run.Events("popup");
    const auto dumps = run.Events("state");
    ASSERT_EQ(dumps.size(), 2u);
    if (c.offered) {
      ASSERT_EQ(popups.size(), 2u);
      EXPECT_EQ(popups[0], nlohmann::json::parse(R"({"event":"popup","name":"UserSkinPopup","action":"show"})"));
      EXPECT_EQ(popups[1], nlohmann::json::parse(R"({"event":"popup","name":"UserSkinPopup","action":"hide"})"));
      EXPECT_EQ(dumps[0]["popups"], nlohmann::json::parse(R"(["UserSkinPopup"])"));
      EXPECT_EQ(dumps[0]["buttons"], nlohmann::json::parse(c.buttonsAtFirst)) << "only the offer can be pressed";
    } else {
      EXPECT_TRUE(popups.empty());
    }
    EXPECT_TRUE(dumps[1]["popups"].empty());
    EXPECT_EQ(dumps[1]["game_state"], "Play");
    const std::string sdkCalls = ReadWholeFile(dir / "player" / "nalvex-sdk.jsonl");
    EXPECT_EQ(sdkCalls.find(R"(["ad_video_ready",{"ad_pos":"upgrade_dj_mfzs"}])") != std::string::npos, c.videoPaid)
        << sdkCalls;
  }
}

// Escape opens "Leave the game?" over the race: the race stands still behind it, and "play on"
// lets it go on from where it stood.
TEST_F(ScriptPlayTest, TheRaceStandsStillBehindTheExitDialogAndGoesOnAfterIt) {
  const PlayedRun run = Play(
      "until scene InGame 10\n"
      "until button StartBtn 10\n"
      "click StartBtn\n"
      "stick 0 1\n"
      "wait 2\n"
      "key escape down\n"
      "key escape up\n"
      "until button AgainButton 5\n"
      "dump\n"
      "wait 3\n"
      "dump\n"
      "click AgainButton\n"
      "wait 1\n"
      "dump\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const auto dumps = run.Events("state");
  ASSERT_EQ(dumps.size(), 3u);
  EXPECT_EQ(dumps[0]["popups"], nlohmann::json::parse(R"(["ExitPanel"])"));
  EXPECT_EQ(dumps[0]["standstill"], nlohmann::json::parse(R"(["ExitDialog"])"));
  const double stoodAt = dumps[0]["user"]["z"];
  EXPECT_GT(stoodAt, 2.0) << "the user ran before the dialog";
  EXPECT_EQ(dumps[1]["user"]["z"].get<double>(), stoodAt) << "not a step further behind the dialog";
  EXPECT_TRUE(dumps[2]["popups"].empty());
  EXPECT_TRUE(dumps[2]["standstill"].empty());
  EXPECT_GT(dumps[2]["user"]["z"].get<double>(), stoodAt + 1.0) << "the race goes on";
}

// Stage 1 has no challenge: the max-power offer's timer used to bring the offer over the clear
// dialog. However long the result dialogs stay, it never opens after the goal.
TEST_F(ScriptPlayTest, NoMaxPowerOfferOpensAfterTheGoalHoweverLongTheResultDialogsStay) {
  const PlayedRun run = Play(
      "until scene InGame 10\n"
      "autoplay on\n"
      "until event Clear 150\n"
      "autoplay off   # nobody answers the result dialogs\n"
      "wait 60\n"
      "dump\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  bool finished = false;
  for (const auto& line : run.lines) {
    if (line["event"] == "race" && line["name"] == "Finish") finished = true;
    if (finished && line["event"] == "popup") {
      EXPECT_NE(line["name"], "MaxPowerPopup") << line.dump();
    }
  }
  const auto dumps = run.Events("state");
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_FALSE(dumps[0]["popups"].empty()) << "a result dialog is still up";
  EXPECT_TRUE(dumps[0]["standstill"].empty()) << "and the game's clock runs under it";
}

// The clear's coins are booked at the goal, but the coin box shows them only as the clear dialog
// says them: before it opens the box shows the coins of before, once it has counted the new ones.
TEST_F(ScriptPlayTest, TheCoinBoxCountsTheClearCoinsInWithTheClearDialog) {
  const PlayedRun run = Play(
      "until scene InGame 10\n"
      "autoplay on\n"
      "until state Clear 150\n"
      "autoplay off\n"
      "dump\n"
      "wait 4\n"
      "dump\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const auto dumps = run.Events("state");
  ASSERT_EQ(dumps.size(), 2u);
  const std::string booked = std::to_string(dumps[0]["coins"].get<int>());
  ASSERT_NE(booked, "0") << "the clear pays coins";
  EXPECT_TRUE(dumps[0]["popups"].empty()) << "the clear dialog is not up yet";
  const auto& before = dumps[0]["texts"];
  EXPECT_EQ(std::count(before.begin(), before.end(), booked), 0) << before.dump();
  EXPECT_EQ(before.back(), "0") << "the coin box shows the coins of before the clear";
  const auto& after = dumps[1]["texts"];
  ASSERT_FALSE(after.empty());
  EXPECT_EQ(after.back(), booked) << "the coin box, drawn last, has counted the clear's coins in";
}

// A user that stands still loses to a rival: the game-over dialog is reported like every dialog.
TEST_F(ScriptPlayTest, TheGameOverDialogPrintsItsPopupLinesAndIsListedInTheDump) {
  const PlayedRun run = Play(
      "until scene InGame 10\n"
      "until button StartBtn 10\n"
      "click StartBtn\n"
      "until state Lose 150\n"
      "until button YesBtn 10\n"
      "dump\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  std::vector<std::string> shown;
  for (const auto& popup : run.Events("popup")) {
    if (popup["action"] == "show") shown.push_back(popup["name"]);
  }
  EXPECT_NE(std::find(shown.begin(), shown.end(), "GameOverPopup"), shown.end());
  const auto dumps = run.Events("state");
  ASSERT_EQ(dumps.size(), 1u);
  const auto& popups = dumps[0]["popups"];
  EXPECT_NE(std::find(popups.begin(), popups.end(), "GameOverPopup"), popups.end()) << dumps[0].dump();
}

// On the default channel the skin scene gives every skin away; the player still wears and carries
// what it did before.
TEST_F(ScriptPlayTest, TheSkinSceneLeavesTheWornSkinAndItemAsTheyWere) {
  const PlayedRun run = Play(
      "until scene InGame 10\n"
      "dump\n"
      "until button SkinBtn 10\n"
      "click SkinBtn\n"
      "until scene Skin 10\n"
      "until button BackBtn 10\n"
      "click BackBtn\n"
      "until scene InGame 10\n"
      "dump\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const auto dumps = run.Events("state");
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_TRUE(dumps[0]["skin"].is_number());
  EXPECT_EQ(dumps[1]["skin"], dumps[0]["skin"]);
  EXPECT_EQ(dumps[1]["item"], dumps[0]["item"]);
}

TEST_F(ScriptPlayTest, TheStateLineNamesTheModelPictureEachSkinCellShows) {
  const PlayedRun run = Play(
      "until scene InGame 10\n"
      "until button SkinBtn 10\n"
      "click SkinBtn\n"
      "until scene Skin 10\n"
      "until button SpecialTabBtn 10\n"
      "dump\n"
      "click SpecialTabBtn\n"
      "wait 0.2\n"
      "dump\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const auto dumps = run.Events("state");
  ASSERT_EQ(dumps.size(), 2u);
  const auto shows = [](const nlohmann::json& dump, const std::string& name) {
    const auto& pictures = dump["pictures"];
    return std::find(pictures.begin(), pictures.end(), name) != pictures.end();
  };
  // The test channel gives every normal skin; special skins stay locked.
  EXPECT_TRUE(shows(dumps[0], "Sprites/Skin/SkinBasic")) << dumps[0]["pictures"];
  EXPECT_TRUE(shows(dumps[0], "Sprites/Skin/SkinChef"));
  EXPECT_TRUE(shows(dumps[1], "Sprites/SkinSilhouette/SpecialPanda")) << dumps[1]["pictures"];
  EXPECT_FALSE(shows(dumps[1], "Sprites/Skin/SpecialPanda"));
}

}  // namespace
