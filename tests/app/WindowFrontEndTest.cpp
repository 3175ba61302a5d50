// The window front-end is a module the executable loads only for a window or a screenshot: a
// headless run works where no display library can be loaded, and a missing module is one clear
// line, not a crash.
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include <sys/wait.h>

#include <gtest/gtest.h>

#include "tests/support/CommandRun.h"
#include "tests/support/TempDir.h"

namespace {

CommandRun RunWithErrors(const std::string& command) { return RunCommand(command + " 2>&1"); }

std::string WithDisplayLibrariesRefused(const std::string& arguments) {
  return "SDL_AUDIODRIVER=dummy LD_LIBRARY_PATH=" PLIMBO_REFUSED_DISPLAY_LIBS " " PLIMBO_BINARY_DIR "/app/plimbo " +
         arguments;
}

TEST(WindowFrontEndTest, TheHeadlessGameReachesTheRaceWhereNoDisplayLibraryCanBeLoaded) {
  TempDir dir;
  const CommandRun run = RunWithErrors(
      WithDisplayLibrariesRefused("--headless --until-scene InGame --data-dir " + (dir / "player").string()));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find(R"("event":"scene_loaded","scene":"InGame")"), std::string::npos) << run.output;
}

#if PLIMBO_HAS_WINDOW
// The other side of the test above: the stand-ins do stop a run that loads the window module,
// either in their own start-up code or because the module finds none of the functions it needs
// in them.
TEST(WindowFrontEndTest, AScreenshotLoadsTheDisplayLibrariesOnlyThroughTheWindowModule) {
  TempDir dir;
  const CommandRun shot = RunWithErrors(WithDisplayLibrariesRefused(
      "--screenshot " + (dir / "shot.png").string() + " --frames 1 --data-dir " + (dir / "player").string()));
  EXPECT_NE(shot.exitCode, 0) << shot.output;
  const bool refused = shot.output.find("a display library was loaded") != std::string::npos ||
                       shot.output.find("undefined symbol") != std::string::npos;
  EXPECT_TRUE(refused) << shot.output;
  EXPECT_FALSE(std::filesystem::exists(dir / "shot.png"));
}
#endif

TEST(WindowFrontEndTest, WithoutTheModuleAScreenshotFailsInOneLineAndAWindowedRunGoesHeadless) {
  TempDir dir;
  const auto lonely = dir / "plimbo";
  std::filesystem::copy_file(PLIMBO_BINARY_DIR "/app/plimbo", lonely);
  std::filesystem::permissions(lonely, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
  const std::string game = "SDL_AUDIODRIVER=dummy PLIMBO_ASSETS_DIR=" PLIMBO_BINARY_DIR "/assets " + lonely.string() +
                           " --data-dir " + (dir / "player").string();

  const CommandRun shot = RunWithErrors(game + " --screenshot " + (dir / "shot.png").string() + " --frames 1");
  EXPECT_EQ(shot.exitCode, 1) << shot.output;
  EXPECT_NE(shot.output.find("plimbo: no window (the window module cannot be loaded: "), std::string::npos)
      << shot.output;
  EXPECT_FALSE(std::filesystem::exists(dir / "shot.png"));

  const auto script = dir / "race.txt";
  std::ofstream(script) << "until scene InGame\nquit\n";
  const CommandRun windowed = RunWithErrors(game + " --script " + script.string());
  EXPECT_EQ(windowed.exitCode, 0) << windowed.output;
  EXPECT_NE(windowed.output.find("running headless"), std::string::npos) << windowed.output;
  EXPECT_NE(windowed.output.find(R"("event":"scene_loaded","scene":"InGame")"), std::string::npos) << windowed.output;
}

}  // namespace
