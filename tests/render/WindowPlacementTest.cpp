/*
 * Checks how the desktop window is sized, remembered and switched to full screen. The size rules
 * and the saved file are tested without a display, the rules through tables of worked cases. The
 * full-screen test opens a real window on a virtual display and is skipped where that cannot
 * start.
 */
#include "render/WindowPlacement.h"

#include <fstream>

#include <gtest/gtest.h>

#include "render/SdlWindow.h"
#include "render/VirtualDisplay.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using render::WindowPlacement;

// The height is capped at 90% of the screen and the width follows from the shape: 768 gives 691.2,
// and 691.2 * 540 / 960 = 388.8, rounded to 389. Where the width is the limit it works the other
// way: 300 * 960 / 540 gives 533.
TEST(WindowPlacementTest, AFirstWindowTakesAtMostNineTenthsOfTheScreenHeightAndKeepsItsShape) {
  struct Case {
    glm::ivec2 wanted, screen, fitted;
  };
  const Case cases[] = {
      {{540, 960}, {1920, 1080}, {540, 960}},  // fits: kept
      {{540, 960}, {1366, 768}, {389, 691}},   // a laptop: 90% of 768
      {{1080, 1920}, {1920, 1080}, {547, 972}},
      {{540, 960}, {300, 2000}, {300, 533}},  // a narrow screen limits the width
      {{540, 960}, {0, 0}, {540, 960}},       // the screen's size is unknown
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WindowPlacement::FitToScreen(c.wanted, c.screen), c.fitted) << c.screen.x << "x" << c.screen.y;
  }
}

TEST(WindowPlacementTest, TheGameKeepsItsPortraitShapeWithBarsAtTheSidesOrAboveAndBelow) {
  struct Case {
    glm::ivec2 frame;
    // The left and top edge, then the width and height.
    glm::ivec4 area;
  };
  const float portrait = 9.0f / 16.0f;
  const Case cases[] = {
      {{540, 960}, {0, 0, 540, 960}},       // the game's own shape: no bars
      {{1920, 1080}, {656, 0, 608, 1080}},  // full screen on a landscape monitor
      {{540, 1200}, {0, 120, 540, 960}},    // taller than the game: bars above and below
      {{0, 0}, {0, 0, 0, 0}},               // minimised
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WindowPlacement::GameArea(c.frame, portrait), c.area) << c.frame.x << "x" << c.frame.y;
  }
}

TEST(WindowPlacementTest, ThePlaceIsKeptForTheNextStartAndABrokenFileIsForgotten) {
  TempDir dir;
  const auto file = dir / "window.json";
  EXPECT_FALSE(WindowPlacement::Load(file));
  WindowPlacement::Save(file, {{120, 80}, {600, 1000}, true});
  const auto kept = WindowPlacement::Load(file);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->position, glm::ivec2(120, 80));
  EXPECT_EQ(kept->size, glm::ivec2(600, 1000));
  EXPECT_TRUE(kept->fullScreen);
  for (const char* broken :
       {"", "{", "[1,2]", R"({"x":1,"y":2,"width":"wide","height":5})", R"({"x":1,"y":2,"width":3,"height":4})"}) {
    // The stream is a temporary: it replaces the old content and is closed at the end of the
    // statement, so Load sees the whole text.
    std::ofstream(file) << broken;
    EXPECT_FALSE(WindowPlacement::Load(file)) << broken;
  }
}

TEST(WindowPlacementTest, FullScreenGoesAndComesBackToTheWindowsOwnPlace) {
  std::string why;
  // 1024 rows are too few for a 960 high window under the 90% rule, so the fitting has to act.
  const auto display = render::VirtualDisplay::Start(why, 1280, 1024);
  if (!display) GTEST_SKIP() << "Xvfb cannot start here: " << why;
  LogCapture log;
  render::WindowOptions options;
  options.size = {540, 960};
  options.fitToScreen = true;
  options.vsync = false;
  auto window = render::SdlWindow::Open(options, why);
  ASSERT_NE(window, nullptr) << why;
  // 90% of 1024 is 921.6, shown as 922. The width comes from the unrounded height: 921.6 * 9 / 16
  // = 518.4, so 518.
  EXPECT_EQ(window->WindowSize(), glm::ivec2(518, 922)) << "fitted to 90% of the 1024 rows";
  window->ToggleFullScreen();
  // Takes in the events of the switch before the state is checked.
  window->PollEvents();
  EXPECT_TRUE(window->isFullScreen());
  EXPECT_TRUE(window->Place().fullScreen);
  EXPECT_EQ(window->Place().size, glm::ivec2(518, 922)) << "the size to come back to";
  window->ToggleFullScreen();
  window->PollEvents();
  EXPECT_FALSE(window->isFullScreen());
  EXPECT_EQ(window->WindowSize(), glm::ivec2(518, 922));
}

}  // namespace
