#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <glm/vec2.hpp>

#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"
#include "engine/ui/Ui.h"
#include "render/PixelImage.h"
#include "render/VirtualDisplay.h"
#include "render/WindowDriver.h"
#include "tests/support/TempDir.h"

// Screenshots of a booted game under Xvfb, drawn by the window's own driver: a fixture that
// skips where Xvfb cannot start and puts the screen back to its default size afterwards.
//
//   const render::PixelImage shot = DrawFrames(game.runtime(), {540, 960}, "race.png");
class BootedGameShot : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    display_ = render::VirtualDisplay::Start(why);
    if (!display_) GTEST_SKIP() << "Xvfb cannot start here: " << why;
  }
  void TearDown() override { UseScreen({engine::Screen::DefaultWidth, engine::Screen::DefaultHeight}); }

  static void UseScreen(glm::ivec2 size) {
    engine::Screen::SetSize(size.x, size.y);
    engine::Ui::SetScreenSize(size);
  }

  // Two frames at `size`, the last written to `name` in the test's own folder (the same test runs
  // in each language at once) and read back; an empty picture (with a test failure) when the
  // window does not open.
  render::PixelImage DrawFrames(engine::Runtime& runtime, glm::ivec2 size, const std::string& name, int frames = 2) {
    UseScreen(size);
    const std::string path = (dir.path() / name).string();
    std::filesystem::remove(path);
    render::WindowDriver driver(runtime);
    render::WindowRunOptions options;
    options.size = size;
    options.screenshotPath = path;
    options.frames = frames;
    std::string error;
    if (!driver.Open(options, error)) {
      ADD_FAILURE() << error;
      return render::PixelImage(1, 1);
    }
    EXPECT_EQ(driver.Run(), 0);
    return render::PixelImage::ReadPng(path);
  }

  std::unique_ptr<render::VirtualDisplay> display_;
  TempDir dir;
};
