#include "app/HeadlessDriver.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <sys/wait.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "engine/platform/FolderLock.h"
#include "game/core/URL.h"
#include "game/data/AesCbc.h"
#include "game/data/Base64.h"
#include "game/data/BaseDAO.h"
#include "game/data/EncryptedDatabase.h"
#include "game/data/HexBytes.h"
#include "game/data/SaveFileUtility.h"
#include "game/util/ZorvTimeUtil.h"
#include "tests/support/CommandRun.h"
#include "tests/support/KillAtLine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SmallFilesystem.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestHttpServer.h"

namespace {

class HeadlessDriverTest : public ::testing::Test {
 protected:
  void TearDown() override {
    engine::Application::SetPersistentDataPath({});
    URL::SERVER_TIME_URL.clear();
    URL::MASTER_URL.clear();
    ZorvTimeUtil::DiffTimeFromServer = 0;
  }

  LogCapture log;
  TempDir dir;
};

CommandRun RunPlimbo(const std::string& arguments) {
  return RunCommand(std::string(PLIMBO_BINARY_DIR) + "/app/plimbo " + arguments + " 2>&1");
}

// A time-server answer encrypted with the packaged key file's server-time key.
std::string EncryptedAnswer(const std::string& seconds) {
  const auto keyFile = engine::Application::dataPath() / "Data" / "Data.bytes";
  const auto key = HexBytes::Decode(SaveFileUtility::ReadKeyEntry(keyFile, "ServerTimeKey"), AesCbc::KeySize);
  const auto iv = HexBytes::Decode(SaveFileUtility::ReadKeyEntry(keyFile, "ServerTimeIV"), AesCbc::IvSize);
  const auto cipher = AesCbc::Encrypt(std::vector<uint8_t>(seconds.begin(), seconds.end()), *key, *iv);
  return R"({"st": ")" + Base64::Encode(*cipher) + R"(", "mn": false})";
}

// Spoils a few bytes of the page that holds the player record of the database in `folder`.
void DamagePlayerRecord(const std::filesystem::path& folder) {
  const std::string key = SaveFileUtility::ReadKeyEntry(folder / "Data.bytes", "DBKey");
  const std::string path = (folder / "tmp.png").string();
  int page = 0;
  {
    auto database = std::make_shared<EncryptedDatabase>(path, [key] { return key; });
    BaseDAO reader(database);
    const DataTable root = reader.ExecuteQuery("SELECT rootpage FROM sqlite_master WHERE name = 'player_info';");
    ASSERT_FALSE(root.Empty());
    page = std::get<int32_t>(root[0]["rootpage"]);
  }
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp((page - 1) * 1024 + 300);
  file.write("damaged!", 8);
}

}  // namespace

TEST_F(HeadlessDriverTest, RunsSixtyFramesPerSecondOfGameTimeInTheGivenDataFolder) {
  AppOptions options;
  options.headless = true;
  options.dataDir = (dir / "player").string();
  options.seconds = 1.5;
  HeadlessDriver driver(options);
  EXPECT_EQ(driver.Run(), 0);
  // 1.5 seconds at 60 frames per second make 90 frames.
  EXPECT_EQ(driver.framesRun(), 90);
  EXPECT_EQ(driver.sceneAtEnd(), "InGame") << "the boot road ends in the race scene";
  EXPECT_TRUE(std::filesystem::is_directory(dir / "player"));
  EXPECT_EQ(engine::Application::persistentDataPath(), dir / "player");
}

TEST_F(HeadlessDriverTest, ADataFolderThatCannotExistIsFatal) {
  // The temporary stream closes at the end of this statement, so the file is on disk before the
  // driver tries to use its path as a folder.
  std::ofstream(dir / "taken") << "a file, not a folder";
  AppOptions options;
  options.dataDir = (dir / "taken").string();
  try {
    HeadlessDriver(options).Run();
    FAIL() << "expected a fatal error";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("taken"), std::string::npos) << error.what();
  }
}

TEST_F(HeadlessDriverTest, TheExecutableExitsZeroAfterARunAndNonZeroWithOneLineOnAFatalError) {
  const CommandRun run = RunPlimbo("--headless --verbose --seconds 0.5 --data-dir " + (dir / "run").string());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Headless run finished: 30 frames"), std::string::npos) << run.output;

  std::ofstream(dir / "file") << "x";
  const CommandRun fatal = RunPlimbo("--headless --data-dir " + (dir / "file").string());
  EXPECT_NE(fatal.exitCode, 0);
  EXPECT_NE(fatal.output.find("plimbo: fatal: cannot create the data folder"), std::string::npos) << fatal.output;

  const CommandRun help = RunPlimbo("--help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.output.find("--server-time-url"), std::string::npos);
}

// The README's table of exit codes, and the version line, as the program gives them.
TEST_F(HeadlessDriverTest, VersionAndTheExitCodesOfABadCommandLine) {
  const CommandRun version = RunPlimbo("--version");
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.output, "plimbo " + engine::Application::version() + "\n");
  EXPECT_EQ(engine::Application::version(), PLIMBO_PROJECT_VERSION) << "one version, the project's";

  const std::pair<const char*, const char*> mistakes[] = {
      {"--no-such-option", "The following argument was not expected: --no-such-option"},
      {"--seconds abc", "--seconds"},
      {"--size 10", "--size"},
      {"--headless --screenshot x.png", "excludes"},
      {"--stages 3", "requires --autoplay"},
  };
  for (const auto& [arguments, message] : mistakes) {
    const CommandRun bad = RunPlimbo(arguments);
    EXPECT_EQ(bad.exitCode, 1) << arguments << "\n" << bad.output;
    EXPECT_NE(bad.output.find(message), std::string::npos) << arguments << "\n" << bad.output;
  }
}

// Ctrl+C on a headless run in the race: the game quits as a player does, at once, with 0.
TEST_F(HeadlessDriverTest, SigintEndsARunAsAQuit) {
  const KilledRun run = SignalAtLine(
      {std::string(PLIMBO_BINARY_DIR) + "/app/plimbo", "--headless", "--seconds", "100000", "--data-dir",
       (dir / "quit").string()},
      [](const std::string& line) { return line.find(R"("scene":"InGame")") != std::string::npos; }, 60, SIGINT);
  ASSERT_TRUE(run.killed) << "the race never came";
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_LT(run.secondsToExit, 1.0);
}

// By default only warnings and errors reach stderr; --verbose (-v) shows the rest.
TEST_F(HeadlessDriverTest, TheLogIsQuietUnlessAskedAndABotRunWritesAHandfulOfLines) {
  const auto folder = (dir / "bot").string();
  const CommandRun quiet =
      RunCommand(std::string(PLIMBO_BINARY_DIR) + "/app/plimbo --headless --autoplay --stages 5 --seed 3 --data-dir " +
                 folder + " 2>&1 >/dev/null");
  EXPECT_EQ(quiet.exitCode, 0) << quiet.output;
  EXPECT_LE(std::count(quiet.output.begin(), quiet.output.end(), '\n'), 5) << quiet.output;

  const CommandRun verbose =
      RunCommand(std::string(PLIMBO_BINARY_DIR) +
                 "/app/plimbo -v --headless --autoplay --stages 5 --seed 3 --data-dir " + folder + " 2>&1 >/dev/null");
  EXPECT_EQ(verbose.exitCode, 0) << verbose.output;
  EXPECT_NE(verbose.output.find("Headless run finished"), std::string::npos) << verbose.output;
  // No message comes once per master row (the shipped masters hold hundreds): none repeats more
  // than a couple of times per stage played.
  std::map<std::string, int> repeats;
  std::istringstream lines(verbose.output);
  for (std::string line; std::getline(lines, line);) ++repeats[line];
  for (const auto& [line, count] : repeats) EXPECT_LE(count, 2 * 5) << line;
}

// Progress saved in a temporary folder could be gone at the next start: the game says so and
// does not start, unless a folder is chosen.
TEST_F(HeadlessDriverTest, WithoutHomeOrXdgOrADataFolderTheGameDoesNotStart) {
  const auto runWithoutFolders = [](const std::string& arguments) {
    const std::string command = "env -u HOME -u XDG_DATA_HOME -u PLIMBO_DATA_DIR " + std::string(PLIMBO_BINARY_DIR) +
                                "/app/plimbo --headless --seconds 0.1 " + arguments + " 2>&1";
    return RunCommand(command);
  };
  const CommandRun refused = runWithoutFolders("");
  EXPECT_NE(refused.exitCode, 0);
  EXPECT_NE(refused.output.find("plimbo: fatal: no lasting folder for the player's progress"), std::string::npos)
      << refused.output;
  const CommandRun chosen = runWithoutFolders("--data-dir " + (dir / "chosen").string());
  EXPECT_EQ(chosen.exitCode, 0) << chosen.output;
}

// Frames run far faster than a server answers; the boot still waits for the answer, and reaches
// the race scene at the same frame whether the server is quick or slow.
TEST_F(HeadlessDriverTest, ConfiguredServersAreWaitedForWithoutSpendingGameTime) {
  TestHttpServer server;
  server.SetRoute("/quick", {200, EncryptedAnswer("1700000000")});
  server.SetRoute("/slow", {200, EncryptedAnswer("1700000000"), std::chrono::milliseconds(400)});
  std::vector<std::int64_t> frames;
  for (const char* path : {"/quick", "/slow"}) {
    SCOPED_TRACE(path);
    log.Clear();
    AppOptions options;
    options.headless = true;
    options.dataDir = (dir / (path + 1)).string();  // inside the test folder, not at the root
    options.untilScene = "InGame";
    options.serverTimeUrl = server.url(path);
    options.masterUrl = server.url("/master/{1}");  // not served: the shipped masters are used
    HeadlessDriver driver(options);
    EXPECT_EQ(driver.Run(), 0);
    EXPECT_EQ(driver.sceneAtEnd(), "InGame");
    EXPECT_TRUE(log.Contains("Server time: 1700000000"));
    EXPECT_TRUE(log.Contains("the shipped masters are used"));
    frames.push_back(driver.framesRun());
  }
  EXPECT_EQ(frames[0], frames[1]);
  EXPECT_EQ(server.RequestCount("/master/version"), 2);
}

// A start that cannot go on ends the run at once: the error line on stdout, the message on
// stderr, a non-zero exit code. --restore-backup then puts the last good copy back, and the next
// run completes.
TEST_F(HeadlessDriverTest, ADamagedDatabaseFailsTheRunAndRestoreBackupBringsItBack) {
  const std::string folder = (dir / "player").string();
  ASSERT_EQ(RunPlimbo("--headless --until-scene InGame --data-dir " + folder).exitCode, 0);
  DamagePlayerRecord(folder);

  const CommandRun failed = RunPlimbo("--headless --until-scene InGame --data-dir " + folder);
  EXPECT_EQ(failed.exitCode, HeadlessDriver::kBootFailedExitCode) << failed.output;
  EXPECT_NE(failed.output.find(R"({"event":"error","kind":"boot_failed","reason":"Your saved game )" + folder +
                               "/tmp.png is damaged"),
            std::string::npos)
      << failed.output;
  EXPECT_NE(failed.output.find(R"("canRestore":true)"), std::string::npos) << failed.output;
  EXPECT_NE(failed.output.find("plimbo: the game cannot start: Your saved game"), std::string::npos) << failed.output;
  EXPECT_EQ(failed.output.find("scene_loaded\",\"scene\":\"InGame"), std::string::npos);

  const CommandRun restored = RunPlimbo("--restore-backup --data-dir " + folder);
  EXPECT_EQ(restored.exitCode, 0) << restored.output;
  EXPECT_NE(restored.output.find(R"({"event":"backup_restored")"), std::string::npos) << restored.output;
  EXPECT_EQ(RunPlimbo("--headless --until-scene InGame --data-dir " + folder).exitCode, 0);

  const CommandRun nothing = RunPlimbo("--restore-backup --data-dir " + (dir / "empty").string());
  EXPECT_NE(nothing.exitCode, 0);
  EXPECT_NE(nothing.output.find(R"("kind":"restore_failed")"), std::string::npos) << nothing.output;
}

TEST_F(HeadlessDriverTest, ARunThatEndsBeforeItsBootCompletedIsAFailure) {
  const CommandRun cut = RunPlimbo("--headless --seconds 0.01 --data-dir " + (dir / "run").string());
  EXPECT_EQ(cut.exitCode, HeadlessDriver::kBootFailedExitCode) << cut.output;
  EXPECT_NE(cut.output.find(R"({"event":"error","kind":"boot_failed","reason":"The run ended on the loading screen)"),
            std::string::npos)
      << cut.output;
}

namespace {

// Every file of `folder` with its size, time and bytes.
std::map<std::string, std::string> FolderState(const std::filesystem::path& folder) {
  std::map<std::string, std::string> state;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    state[entry.path().filename().string()] =
        std::to_string(entry.last_write_time().time_since_epoch().count()) + ":" + bytes;
  }
  return state;
}

DataTable ReadPlayer(const std::filesystem::path& folder) {
  const std::string key = SaveFileUtility::ReadKeyEntry(folder / "Data.bytes", "DBKey");
  auto database = std::make_shared<EncryptedDatabase>((folder / "tmp.png").string(), [key] { return key; });
  return BaseDAO(database).ExecuteQuery("SELECT current_stage_num, coin FROM player_info WHERE id = 1;");
}

}  // namespace

// A second game, or a restore, on a folder a game holds: it says the folder is in use (one error
// line on stdout, one line on stderr, its own exit code) and leaves every file as it was.
TEST_F(HeadlessDriverTest, AFolderInUseIsRefusedWithoutTouchingAFile) {
  const auto folder = dir / "player";
  ASSERT_EQ(RunPlimbo("--headless --until-scene InGame --data-dir " + folder.string()).exitCode, 0);
  const engine::FolderLock holder = engine::FolderLock::Take(folder, HeadlessDriver::kFolderLockFile);
  ASSERT_TRUE(holder.held());
  const auto before = FolderState(folder);
  for (const std::string arguments : {"--headless --until-scene InGame", "--headless --autoplay", "--restore-backup"}) {
    const std::string errors = (dir / "stderr").string();
    const CommandRun refused = RunCommand(std::string(PLIMBO_BINARY_DIR) + "/app/plimbo " + arguments + " --data-dir " +
                                          folder.string() + " 2>" + errors);
    EXPECT_EQ(refused.exitCode, HeadlessDriver::kFolderInUseExitCode) << arguments << "\n" << refused.output;
    EXPECT_EQ(
        refused.output.rfind(R"({"event":"error","kind":"folder_in_use","reason":"The data folder )" + folder.string() +
                                 " is in use by another game (process " + std::to_string(getpid()) + ")",
                             0),
        0u)
        << arguments << "\n"
        << refused.output;
    EXPECT_EQ(std::count(refused.output.begin(), refused.output.end(), '\n'), 1) << refused.output;
    std::ifstream in(errors);
    const std::string stderrText((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(std::count(stderrText.begin(), stderrText.end(), '\n'), 1) << stderrText;
  }
  EXPECT_EQ(FolderState(folder), before) << "the refused runs touched no file";
}

// Two game processes on one folder: the second one, started while the first plays, refuses; the
// first plays on, and its database holds the stages and coins it printed.
TEST_F(HeadlessDriverTest, ASecondGameOnTheFolderRefusesAndTheFirstKeepsAllItPrinted) {
  const auto folder = dir / "player";
  CommandRun second;
  const KilledRun first = KillAtLine(
      // Stages enough after the first end that the first game still plays while the second starts.
      {std::string(PLIMBO_BINARY_DIR) + "/app/plimbo", "--headless", "--autoplay", "--stages", "6", "--seed", "5",
       "--data-dir", folder.string()},
      [&](const std::string& line) {
        if (second.exitCode == -1 && line.find(R"("event":"stage_end")") != std::string::npos) {
          second = RunPlimbo("--headless --autoplay --stages 3 --data-dir " + folder.string());
        }
        return false;
      },
      240);
  ASSERT_EQ(first.exitCode, 0);
  EXPECT_EQ(second.exitCode, HeadlessDriver::kFolderInUseExitCode) << second.output;
  nlohmann::json lastEnd;
  for (const std::string& line : first.lines) {
    const auto parsed = nlohmann::json::parse(line, nullptr, false);
    EXPECT_NE(parsed.value("event", ""), "error") << line;
    if (parsed.value("event", "") == "stage_end") lastEnd = parsed;
  }
  ASSERT_FALSE(lastEnd.is_null());
  const DataTable player = ReadPlayer(folder);
  ASSERT_FALSE(player.Empty());
  const int clearedLast = lastEnd["result"] == "clear" ? 1 : 0;
  EXPECT_EQ(std::get<int32_t>(player[0]["current_stage_num"]), lastEnd["stage_num"].get<int>() + clearedLast);
  EXPECT_GE(std::get<int32_t>(player[0]["coin"]), lastEnd["coins"].get<int>());
}

namespace {

// A player who has cleared a first stage on `folder`.
void StartAPlayer(const std::filesystem::path& folder) {
  ASSERT_EQ(RunPlimbo("--headless --until-scene InGame --data-dir " + folder.string()).exitCode, 0);
}

std::vector<nlohmann::json> EventsOf(const std::vector<std::string>& lines, const std::string& event) {
  std::vector<nlohmann::json> found;
  for (const std::string& line : lines) {
    const auto parsed = nlohmann::json::parse(line, nullptr, false);
    if (parsed.value("event", "") == event) found.push_back(parsed);
  }
  return found;
}

int StageAfter(const nlohmann::json& stageEnd) {
  return stageEnd["stage_num"].get<int>() + (stageEnd["result"] == "clear" ? 1 : 0);
}

int SavedStage(const std::filesystem::path& folder, const char* file = "tmp.png") {
  const std::string key = SaveFileUtility::ReadKeyEntry(folder / "Data.bytes", "DBKey");
  auto database = std::make_shared<EncryptedDatabase>((folder / file).string(), [key] { return key; });
  const DataTable player = BaseDAO(database).ExecuteQuery("SELECT current_stage_num FROM player_info WHERE id = 1;");
  return player.Empty() ? -1 : std::get<int32_t>(player[0]["current_stage_num"]);
}

KilledRun PlayStages(const std::filesystem::path& folder, int stages,
                     const std::function<bool(const std::string&)>& onLine) {
  return KillAtLine({std::string(PLIMBO_BINARY_DIR) + "/app/plimbo", "--headless", "--autoplay", "--stages",
                     std::to_string(stages), "--seed", "11", "--data-dir", folder.string()},
                    onLine, 240);
}

}  // namespace

// The last good copy follows the player: after a stage end the copy comes to hold that stage while
// the game plays on (it is written away from the frames, so the test waits for the copy, not for a
// later line, which a busy machine may print first); a run that ends leaves a copy of all it saved.
TEST_F(HeadlessDriverTest, TheLastGoodCopyIsRefreshedAfterEveryStageEndAndAtQuit) {
  const auto folder = dir / "player";
  StartAPlayer(folder);
  int wanted = -1;
  bool copyCaughtUp = false;
  // More stages than the run lasts: the game is still playing (or waiting on its full output) when
  // it is killed.
  const KilledRun killed = PlayStages(folder, 40, [&](const std::string& line) {
    if (line.find(R"("event":"stage_end")") == std::string::npos) return false;
    wanted = StageAfter(nlohmann::json::parse(line));
    for (int tries = 0; tries < 600 && !copyCaughtUp; ++tries) {
      copyCaughtUp = SavedStage(folder, "tmp.png.backup") >= wanted;
      if (!copyCaughtUp) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
  });
  ASSERT_TRUE(killed.killed);
  EXPECT_TRUE(copyCaughtUp) << "within 30 s of the first stage end the copy holds stage " << wanted;

  const KilledRun ended = PlayStages(folder, 1, [](const std::string&) { return false; });
  ASSERT_EQ(ended.exitCode, 0);
  EXPECT_EQ(SavedStage(folder, "tmp.png.backup"), SavedStage(folder));
  EXPECT_EQ(SavedStage(folder), StageAfter(EventsOf(ended.lines, "stage_end").back()));
}

// A full disk during a bot run: a run that ends with progress left unsaved says so and exits
// non-zero, without spoiling what was saved; once space comes back during a run, everything it
// kept in memory is written.
TEST_F(HeadlessDriverTest, AFullDiskDuringABotRunEndsNonZeroAndEverythingIsWrittenOnceSpaceReturns) {
  const SmallFilesystem disk(dir / "disk", "2m");
  if (!disk.mounted()) GTEST_SKIP() << "this process may not mount a small file system";
  const auto folder = disk.path() / "player";
  StartAPlayer(folder);
  const int stageBefore = SavedStage(folder);
  disk.Fill();

  const KilledRun unsaved = PlayStages(folder, 2, [](const std::string&) { return false; });
  EXPECT_EQ(unsaved.exitCode, HeadlessDriver::kProgressUnsavedExitCode);
  ASSERT_FALSE(unsaved.lines.empty());
  const auto last = nlohmann::json::parse(unsaved.lines.back());
  EXPECT_EQ(last["kind"], "unsaved_progress") << unsaved.lines.back();
  EXPECT_NE(last["reason"].get<std::string>().find("SQLITE_FULL"), std::string::npos) << unsaved.lines.back();
  EXPECT_EQ(SavedStage(folder), stageBefore) << "the saved game is as it was, and still opens";

  const KilledRun recovered = PlayStages(folder, 3, [&](const std::string& line) {
    if (line.find(R"("kind":"save_failed")") != std::string::npos) disk.Free();
    return false;
  });
  EXPECT_EQ(recovered.exitCode, 0);
  EXPECT_EQ(EventsOf(recovered.lines, "error").size(), 1u) << "only the save that failed";
  const auto ends = EventsOf(recovered.lines, "stage_end");
  ASSERT_EQ(ends.size(), 3u);
  EXPECT_EQ(SavedStage(folder), StageAfter(ends.back()));
  EXPECT_EQ(SavedStage(folder, "tmp.png.backup"), SavedStage(folder));
}
