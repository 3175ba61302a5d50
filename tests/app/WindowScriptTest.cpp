// A script played in the window (no --headless) on a private Xvfb: the same JSON lines as
// headless, and `screenshot` writes the frame being shown.
#if PLIMBO_HAS_WINDOW

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <signal.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "render/PixelImage.h"
#include "render/VirtualDisplay.h"
#include "tests/support/KillAtLine.h"
#include "tests/support/TempDir.h"
#include "tests/support/CommandRun.h"

namespace {

TEST(WindowScriptTest, AScriptInTheWindowTakesAScreenshotOfTheShownFrameAndQuits) {
  std::string why;
  const auto display = render::VirtualDisplay::Start(why);
  if (!display) GTEST_SKIP() << "Xvfb cannot start here: " << why;
  TempDir dir;
  const auto script = dir / "window.script";
  const auto shot = dir / "race.png";
  std::ofstream(script) << "until scene InGame 20\nwait 0.5\nscreenshot " << shot.string() << "\ndump\nquit\n";
  const std::string command = "SDL_AUDIODRIVER=dummy " PLIMBO_BINARY_DIR "/app/plimbo --script " + script.string() +
                              " --size 270x480 --data-dir " + (dir / "player").string() + " 2>/dev/null";
  const CommandRun run = RunCommand(command);
  const std::string& output = run.output;
  EXPECT_EQ(run.exitCode, 0) << output;
  EXPECT_NE(output.find(R"("event":"scene_loaded","scene":"InGame")"), std::string::npos) << output;
  EXPECT_NE(output.find(R"("event":"state","scene":"InGame")"), std::string::npos) << output;
  ASSERT_TRUE(std::filesystem::exists(shot));
  const render::PixelImage image = render::PixelImage::ReadPng(shot.string());
  EXPECT_GT(image.width(), 0);
  EXPECT_GT(image.height(), image.width()) << "a portrait frame";
}

// A logout or a service manager stops the game with SIGTERM during a race: it quits within a
// second, without a dialog, with exit code 0 and its progress written by the normal quit.
TEST(WindowScriptTest, SigtermDuringARaceSavesAndQuitsAtOnce) {
  std::string why;
  const auto display = render::VirtualDisplay::Start(why);
  if (!display) GTEST_SKIP() << "Xvfb cannot start here: " << why;
  TempDir dir;
  const auto script = dir / "race.script";
  std::ofstream(script) << "until scene InGame 20\nuntil button StartBtn 10\nclick StartBtn\nstick 0 1\nwait 300\n";
  const auto folder = dir / "player";
  const auto database = folder / "tmp.png";
  std::filesystem::file_time_type beforeTheSignal;
  const KilledRun run = SignalAtLine(
      {PLIMBO_BINARY_DIR "/app/plimbo", "--script", script.string(), "--size", "270x480", "--data-dir", folder.string()},
      [&](const std::string& line) {
        if (line.find(R"("event":"game_state","state":"Play")") == std::string::npos) return false;
        beforeTheSignal = std::filesystem::last_write_time(database);
        return true;
      },
      60, SIGTERM);
  ASSERT_TRUE(run.killed) << "the race never started";
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_LT(run.secondsToExit, 1.0);
  EXPECT_GT(std::filesystem::last_write_time(database), beforeTheSignal) << "the quit saved the progress";
}

}  // namespace

#endif
