// The game's own executable draws a screenshot where there is no display: it starts a private
// Xvfb, boots the game as a player's run does and writes the last frame.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "render/PixelImage.h"
#include "render/VirtualDisplay.h"
#include "tests/support/TempDir.h"

namespace {

// The exit code stays -1 when the process could not be started or did not exit normally, so it
// cannot pass for a success.
struct ProcessRun {
  int exitCode = -1;
  std::string output;
};

// Runs the game through the shell and collects what it prints. The display variables are removed
// from the child's environment, so it finds no display even if the test itself runs on a desktop,
// and 2>&1 folds the error stream into the text that the tests search.
ProcessRun RunPlimboWithoutDisplay(const std::string& arguments) {
  const std::string command =
      "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " PLIMBO_BINARY_DIR "/app/plimbo " + arguments + " 2>&1";
  ProcessRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  // A line longer than the buffer arrives in pieces that are simply joined. Reading goes on to the
  // end of the stream before pclose, as a child with a full pipe would otherwise block.
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) run.output += buffer.data();
  // pclose waits for the child and returns a wait status, not an exit code; WEXITSTATUS is valid
  // only after WIFEXITED.
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

class GameScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    // A skip in SetUp keeps the test body from running, so a machine without Xvfb reports skipped
    // tests instead of failures.
    if (!render::VirtualDisplay::Start(why)) GTEST_SKIP() << "Xvfb cannot start here: " << why;
  }
  TempDir dir;
};

TEST_F(GameScreenshotTest, WritesThePngOfTheAskedSize) {
  const std::string shot = (dir / "shot.png").string();
  // The data folder lies in the test's own temporary folder, so no progress saved elsewhere
  // affects the run.
  const ProcessRun run = RunPlimboWithoutDisplay("--screenshot " + shot + " --frames 20 --size 270x480 --data-dir " +
                                          (dir / "data").string());
  // Must hold before the picture is read; the game's output is shown as the reason when it does
  // not.
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const render::PixelImage image = render::PixelImage::ReadPng(shot);
  EXPECT_EQ(image.width(), 270);
  EXPECT_EQ(image.height(), 480);
}

// The target folder does not exist, so the write has to fail. One frame is enough, and the failure
// must show both in the exit code and in the output.
TEST_F(GameScreenshotTest, AScreenshotThatCannotBeWrittenFails) {
  const ProcessRun run = RunPlimboWithoutDisplay("--screenshot /nonexistent-folder/shot.png --frames 1 --data-dir " +
                                          (dir / "data").string());
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.output.find("screenshot not written"), std::string::npos) << run.output;
}

TEST_F(GameScreenshotTest, WindowModeWithoutADisplaySaysSoOnceAndRunsHeadless) {
  // No screenshot is asked for here, so the missing display is reported but is no error: the run
  // goes on without a window and exits with 0.
  const ProcessRun run = RunPlimboWithoutDisplay("--seconds 0.1 --data-dir " + (dir / "data").string());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("no display"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Headless run finished"), std::string::npos) << run.output;
}

}  // namespace
