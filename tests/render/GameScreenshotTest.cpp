// The game's own executable draws a screenshot where there is no display: it starts a private
// Xvfb, boots the game as a player's run does and writes the last frame.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "render/PixelImage.h"
#include "render/VirtualDisplay.h"
#include "tests/support/CommandRun.h"
#include "tests/support/TempDir.h"

namespace {

CommandRun RunPlimboWithoutDisplay(const std::string& arguments) {
  return RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " PLIMBO_BINARY_DIR "/app/plimbo " +
                    arguments + " 2>&1");
}

// The peak resident memory in KiB of a run of the executable without a display (its own Xvfb
// included, which it starts and waits for), or -1 when it did not end well.
long PeakMemoryOfPlimbo(const std::vector<std::string>& arguments) {
  std::vector<const char*> argv{PLIMBO_BINARY_DIR "/app/plimbo"};
  for (const auto& argument : arguments) argv.push_back(argument.c_str());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    unsetenv("DISPLAY"), unsetenv("WAYLAND_DISPLAY"), unsetenv("SDL_VIDEODRIVER");
    // Two rasteriser threads for Mesa's software renderer, where unfinished frames pile up fastest.
    setenv("LP_NUM_THREADS", "2", 1);
    const int devNull = open("/dev/null", O_WRONLY);
    if (devNull >= 0) dup2(devNull, STDOUT_FILENO), dup2(devNull, STDERR_FILENO);
    execv(argv[0], const_cast<char* const*>(argv.data()));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return usage.ru_maxrss;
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
  const CommandRun run = RunPlimboWithoutDisplay("--screenshot " + shot + " --frames 20 --size 270x480 --data-dir " +
                                                 (dir / "data").string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const render::PixelImage image = render::PixelImage::ReadPng(shot);
  EXPECT_EQ(image.width(), 270);
  EXPECT_EQ(image.height(), 480);
}

// Every frame is finished before the next one starts, so the driver's queue cannot pile up:
// ten times the frames take no more memory at the peak.
TEST_F(GameScreenshotTest, PeakMemoryStaysFlatOverALongScreenshotRun) {
  const auto peakAfter = [this](int frames) {
    return PeakMemoryOfPlimbo({"--screenshot", (dir / "shot.png").string(), "--frames", std::to_string(frames),
                               "--data-dir", (dir / "data").string()});
  };
  const long short_run = peakAfter(60);
  const long long_run = peakAfter(600);
  ASSERT_GT(short_run, 0);
  ASSERT_GT(long_run, 0);
  EXPECT_LT(static_cast<double>(long_run), static_cast<double>(short_run) * 1.1)
      << "60 frames: " << short_run << " KiB at the peak, 600 frames: " << long_run << " KiB";
}

TEST_F(GameScreenshotTest, AScreenshotThatCannotBeWrittenFails) {
  const CommandRun run = RunPlimboWithoutDisplay("--screenshot /nonexistent-folder/shot.png --frames 1 --data-dir " +
                                                 (dir / "data").string());
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.output.find("screenshot not written"), std::string::npos) << run.output;
}

TEST_F(GameScreenshotTest, WindowModeWithoutADisplaySaysSoOnceAndRunsHeadless) {
  const CommandRun run = RunPlimboWithoutDisplay("--verbose --seconds 0.1 --data-dir " + (dir / "data").string());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("no display"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Headless run finished"), std::string::npos) << run.output;
}

}  // namespace
