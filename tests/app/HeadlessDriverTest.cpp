#include "app/HeadlessDriver.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include <sys/wait.h>

#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "game/data/BaseDAO.h"
#include "game/data/EncryptedDatabase.h"
#include "game/data/SaveFileUtility.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

class HeadlessDriverTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::Application::SetPersistentDataPath({}); }

  LogCapture log;
  TempDir dir;
};

struct ProcessResult {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

ProcessResult RunPlimbo(const std::string& arguments) {
  const std::string command = std::string(PLIMBO_BINARY_DIR) + "/app/plimbo " + arguments + " 2>&1";
  ProcessResult result;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) throw std::runtime_error("cannot start " + command);
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe.get())) result.output += buffer.data();
  const int status = pclose(pipe.release());
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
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
  EXPECT_EQ(driver.framesRun(), 90);
  EXPECT_EQ(driver.sceneAtEnd(), "InGame") << "the boot road ends in the race scene";
  EXPECT_TRUE(std::filesystem::is_directory(dir / "player"));
  EXPECT_EQ(engine::Application::persistentDataPath(), dir / "player");
}

TEST_F(HeadlessDriverTest, ADataFolderThatCannotExistIsFatal) {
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
  const ProcessResult run = RunPlimbo("--headless --seconds 0.5 --data-dir " + (dir / "run").string());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Headless run finished: 30 frames"), std::string::npos) << run.output;

  std::ofstream(dir / "file") << "x";
  const ProcessResult fatal = RunPlimbo("--headless --data-dir " + (dir / "file").string());
  EXPECT_NE(fatal.exitCode, 0);
  EXPECT_NE(fatal.output.find("plimbo: fatal: cannot create the data folder"), std::string::npos) << fatal.output;

  const ProcessResult help = RunPlimbo("--help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.output.find("--server-time-url"), std::string::npos);
}

// A start that cannot go on ends the run at once: the error line on stdout, the message on
// stderr, a non-zero exit code. --restore-backup then puts the last good copy back, and the next
// run completes.
TEST_F(HeadlessDriverTest, ADamagedDatabaseFailsTheRunAndRestoreBackupBringsItBack) {
  const std::string folder = (dir / "player").string();
  ASSERT_EQ(RunPlimbo("--headless --until-scene InGame --data-dir " + folder).exitCode, 0);
  DamagePlayerRecord(folder);

  const ProcessResult failed = RunPlimbo("--headless --until-scene InGame --data-dir " + folder);
  EXPECT_EQ(failed.exitCode, HeadlessDriver::kBootFailedExitCode) << failed.output;
  EXPECT_NE(failed.output.find(R"({"event":"error","kind":"boot_failed","reason":"Your saved game )" + folder +
                               "/tmp.png is damaged"),
            std::string::npos)
      << failed.output;
  EXPECT_NE(failed.output.find(R"("canRestore":true)"), std::string::npos) << failed.output;
  EXPECT_NE(failed.output.find("plimbo: the game cannot start: Your saved game"), std::string::npos) << failed.output;
  EXPECT_EQ(failed.output.find("scene_loaded\",\"scene\":\"InGame"), std::string::npos);

  const ProcessResult restored = RunPlimbo("--restore-backup --data-dir " + folder);
  EXPECT_EQ(restored.exitCode, 0) << restored.output;
  EXPECT_NE(restored.output.find(R"({"event":"backup_restored")"), std::string::npos) << restored.output;
  EXPECT_EQ(RunPlimbo("--headless --until-scene InGame --data-dir " + folder).exitCode, 0);

  const ProcessResult nothing = RunPlimbo("--restore-backup --data-dir " + (dir / "empty").string());
  EXPECT_NE(nothing.exitCode, 0);
  EXPECT_NE(nothing.output.find(R"("kind":"restore_failed")"), std::string::npos) << nothing.output;
}

TEST_F(HeadlessDriverTest, ARunThatEndsBeforeItsBootCompletedIsAFailure) {
  const ProcessResult cut = RunPlimbo("--headless --seconds 0.01 --data-dir " + (dir / "run").string());
  EXPECT_EQ(cut.exitCode, HeadlessDriver::kBootFailedExitCode) << cut.output;
  EXPECT_NE(cut.output.find(R"({"event":"error","kind":"boot_failed","reason":"The run ended on the loading screen)"),
            std::string::npos)
      << cut.output;
}
