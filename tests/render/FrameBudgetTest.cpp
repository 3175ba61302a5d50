#include "render/FrameBudget.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

constexpr double kBudget = 0.008;

void Feed(render::FrameBudget& budget, double seconds, size_t windows) {
  for (size_t i = 0; i < windows * render::FrameBudget::WindowFrames; ++i) budget.Report(seconds);
}

// Plays windows of frames whose work follows the scale they are drawn at.
void Play(render::FrameBudget& budget, const std::function<double(float)>& work, size_t windows) {
  for (size_t i = 0; i < windows * render::FrameBudget::WindowFrames; ++i) budget.Report(work(budget.scale()));
}

// Work of a frame with a fixed part and a part that grows with the scene's pixels.
std::function<double(float)> Frames(double fixed, double allPixels) {
  return [=](float scale) { return fixed + allPixels * scale * scale; };
}

TEST(FrameBudgetTest, SlowFramesLowerTheScaleAsFarAsTheyMustDownToHalf) {
  render::FrameBudget budget(kBudget);
  EXPECT_EQ(budget.scale(), 1.0f);
  Play(budget, Frames(0.001, 0.0075), 5);
  EXPECT_EQ(budget.scale(), 0.9f) << "a little over: one step";
  render::FrameBudget farOver(kBudget);
  Play(farOver, Frames(0.003, 0.010), 5);
  EXPECT_EQ(farOver.scale(), 0.7f) << "13 ms: straight to the scale that fits";
  render::FrameBudget never(kBudget);
  Play(never, Frames(0.006, 0.016), 20);
  EXPECT_EQ(never.scale(), 0.5f) << "never below half the window's resolution";
}

// Where the pixels of the scene are not what takes the time, a coarser scene buys nothing: the
// full resolution is kept, and the coarser ones are tried less and less often.
TEST(FrameBudgetTest, ACoarserScaleThatMakesNoDifferenceIsLeftAgain) {
  render::FrameBudget budget(kBudget);
  int windowsAtFull = 0;
  constexpr int kWindows = 400;
  for (int window = 0; window < kWindows; ++window) {
    Play(budget, Frames(0.012, 0.0), 1);
    windowsAtFull += budget.scale() == 1.0f ? 1 : 0;
  }
  EXPECT_GT(windowsAtFull, kWindows * 9 / 10);
}

// Stretching a coarser scene over the window costs about what drawing it at full size costs on a
// software rasteriser: the scales just under the full one never pay. Once one has failed, the
// scales between are not tried one by one; half the window's resolution, which pays, is found.
TEST(FrameBudgetTest, ScalesThatDoNotPayTheirStretchAreNotSteppedInto) {
  constexpr double kStretch = 0.006;
  const auto withStretch = [](float scale) { return 0.004 + 0.010 * scale * scale + (scale < 1.0f ? kStretch : 0.0); };
  render::FrameBudget budget(kBudget);
  int windowsNoFaster = 0;
  constexpr int kWindows = 400;
  for (int window = 0; window < kWindows; ++window) {
    Play(budget, withStretch, 1);
    windowsNoFaster += budget.scale() < 1.0f && withStretch(budget.scale()) >= withStretch(1.0f) * 0.9 ? 1 : 0;
  }
  EXPECT_LT(windowsNoFaster, kWindows / 20) << "windows spent at scales that cost as much as the full one";
}

TEST(FrameBudgetTest, AFewSlowFramesInAWindowDoNotLowerIt) {
  render::FrameBudget budget(kBudget);
  for (size_t i = 0; i < render::FrameBudget::WindowFrames; ++i) budget.Report(i % 15 == 0 ? 0.030 : 0.004);
  EXPECT_EQ(budget.scale(), 1.0f) << "two hitches of thirty are not the frame rate";
}

TEST(FrameBudgetTest, RoomyFramesBringItBackAStepAtATime) {
  render::FrameBudget budget(kBudget);
  Feed(budget, 0.012, 1);
  ASSERT_EQ(budget.scale(), 0.8f);
  Feed(budget, 0.0075, 20);
  EXPECT_EQ(budget.scale(), 0.8f) << "just under the budget is no room to grow";
  Feed(budget, 0.003, 1);
  EXPECT_EQ(budget.scale(), 0.8f) << "one roomy window is not enough";
  Feed(budget, 0.003, 1);
  EXPECT_EQ(budget.scale(), 0.9f);
  Feed(budget, 0.003, 2);
  EXPECT_EQ(budget.scale(), 1.0f);
}

// A scene that fits at 0.8 with room to spare but not at 0.9: the finer scale is tried, fails,
// and is tried again less and less often, so the picture mostly holds still.
TEST(FrameBudgetTest, AFinerScaleThatFailedIsTriedLessAndLessOften) {
  render::FrameBudget budget(kBudget);
  const std::function<double(float)> work = [](float scale) { return scale > 0.85f ? 0.012 : 0.004; };
  int changes = 0, windowsAtTheFittingScale = 0;
  constexpr int kWindows = 400;  // over three minutes
  for (int window = 0; window < kWindows; ++window) {
    const float before = budget.scale();
    Play(budget, work, 1);
    changes += budget.scale() != before ? 1 : 0;
    windowsAtTheFittingScale += budget.scale() == 0.8f ? 1 : 0;
  }
  EXPECT_LE(changes, 20);
  EXPECT_GT(windowsAtTheFittingScale, kWindows * 9 / 10);
}

// A lower resolution that costs more than it saves (a software rasteriser stretching the
// picture over the window): started low, it climbs back to the sharper, faster scene.
TEST(FrameBudgetTest, ItClimbsOutOfACoarserScaleThatIsSlower) {
  render::FrameBudget budget(kBudget);
  const auto stretched = [](float scale) { return scale < 1.0f ? 0.017 : 0.010; };
  Play(budget, Frames(0.002, 0.028), 3);  // the boot's slow frames take it down
  ASSERT_LT(budget.scale(), 1.0f);
  int windowsAtFull = 0;
  constexpr int kWindows = 400;
  for (int window = 0; window < kWindows; ++window) {
    Play(budget, stretched, 1);
    windowsAtFull += budget.scale() == 1.0f ? 1 : 0;
  }
  EXPECT_GT(windowsAtFull, kWindows * 8 / 10);
}

}  // namespace
