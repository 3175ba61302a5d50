// A script played in the window (no --headless) on a private Xvfb: the same JSON lines as
// headless, and `screenshot` writes the frame being shown.
#if PLIMBO_HAS_WINDOW

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <sys/wait.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "render/PixelImage.h"
#include "render/VirtualDisplay.h"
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

}  // namespace

#endif
