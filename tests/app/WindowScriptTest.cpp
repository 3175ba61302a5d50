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
#include <nlohmann/json.hpp>

#include "render/PixelImage.h"
#include "render/VirtualDisplay.h"
#include "tests/support/CommandRun.h"
#include "tests/support/KillAtLine.h"
#include "tests/support/TempDir.h"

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
  const size_t state = output.find(R"({"event":"state","scene":"InGame")");
  ASSERT_NE(state, std::string::npos) << output;
  const auto dump = nlohmann::json::parse(output.substr(state, output.find('\n', state) - state));
  ASSERT_TRUE(dump["scene_scale"].is_number()) << "the window drew the scene at some scale";
  EXPECT_GT(dump["scene_scale"].get<double>(), 0.0);
  EXPECT_LE(dump["scene_scale"].get<double>(), 1.0);
  ASSERT_TRUE(std::filesystem::exists(shot));
  const render::PixelImage image = render::PixelImage::ReadPng(shot.string());
  EXPECT_GT(image.width(), 0);
  EXPECT_GT(image.height(), image.width()) << "a portrait frame";
}

// The frame the game draws in a window of `size` (empty: the window's own choice), shot by a
// script once the race's start button is up.
render::PixelImage ShootTheRaceInAWindow(const TempDir& dir, const std::string& size) {
  const auto script = dir / "shot.script";
  const auto shot = dir / "frame.png";
  std::filesystem::remove(shot);
  std::ofstream(script) << "until scene InGame 20\nuntil button StartBtn 10\nscreenshot " << shot.string()
                        << "\nquit\n";
  const CommandRun run =
      RunCommand(std::string(PLIMBO_BINARY_DIR "/app/plimbo --script ") + script.string() +
                 (size.empty() ? "" : " --size " + size) + " --data-dir " + (dir / "player").string() + " 2>/dev/null");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  return render::PixelImage::ReadPng(shot.string());
}

// A wide window shows the portrait game between bars, never stretched, and the next start
// opens the window at the size it was left at.
TEST(WindowScriptTest, AWideWindowKeepsThePortraitGameAndTheNextStartKeepsTheWindow) {
  std::string why;
  const auto display = render::VirtualDisplay::Start(why);
  if (!display) GTEST_SKIP() << "Xvfb cannot start here: " << why;
  TempDir dir;
  const auto wide = ShootTheRaceInAWindow(dir, "1280x720");
  EXPECT_EQ(wide.width(), 405);
  EXPECT_EQ(wide.height(), 720);
  const auto again = ShootTheRaceInAWindow(dir, "");
  EXPECT_EQ(again.width(), 405) << "the window came back at 1280 x 720";
  EXPECT_EQ(again.height(), 720);
}

// On a small screen the first window is made smaller, its shape kept, to 90% of the height.
TEST(WindowScriptTest, TheFirstWindowFitsTheScreen) {
  std::string why;
  const auto display = render::VirtualDisplay::Start(why, 1024, 600);
  if (!display) GTEST_SKIP() << "Xvfb cannot start here: " << why;
  TempDir dir;
  const auto frame = ShootTheRaceInAWindow(dir, "");
  EXPECT_EQ(frame.height(), 540);
  EXPECT_NEAR(frame.width(), 304, 1);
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
      {PLIMBO_BINARY_DIR "/app/plimbo", "--script", script.string(), "--size", "270x480", "--data-dir",
       folder.string()},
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
