#include "render/FrameBudget.h"

#include <gtest/gtest.h>

namespace {

constexpr double kBudget = 0.008;

void Feed(render::FrameBudget& budget, double seconds, size_t windows) {
  for (size_t i = 0; i < windows * render::FrameBudget::WindowFrames; ++i) budget.Report(seconds);
}

TEST(FrameBudgetTest, SlowFramesLowerTheScaleAStepAWindowDownToHalf) {
  render::FrameBudget budget(kBudget);
  EXPECT_EQ(budget.scale(), 1.0f);
  Feed(budget, 0.012, 1);
  EXPECT_EQ(budget.scale(), 0.9f);
  Feed(budget, 0.012, 10);
  EXPECT_EQ(budget.scale(), 0.5f) << "never below half the window's resolution";
}

TEST(FrameBudgetTest, AFewSlowFramesInAWindowDoNotLowerIt) {
  render::FrameBudget budget(kBudget);
  for (size_t i = 0; i < render::FrameBudget::WindowFrames; ++i) budget.Report(i % 15 == 0 ? 0.030 : 0.004);
  EXPECT_EQ(budget.scale(), 1.0f) << "two hitches of thirty are not the frame rate";
}

TEST(FrameBudgetTest, ItComesBackOnlyWhenTheFinerScaleWouldFitWithRoomTwiceRunning) {
  render::FrameBudget budget(kBudget);
  Feed(budget, 0.012, 2);
  ASSERT_EQ(budget.scale(), 0.8f);
  // Just under the budget here would be over it at 0.9: the scale holds, no flicker.
  Feed(budget, 0.0075, 10);
  EXPECT_EQ(budget.scale(), 0.8f);
  Feed(budget, 0.003, 1);
  EXPECT_EQ(budget.scale(), 0.8f) << "one roomy window is not enough";
  Feed(budget, 0.003, 1);
  EXPECT_EQ(budget.scale(), 0.9f);
  Feed(budget, 0.003, 2);
  EXPECT_EQ(budget.scale(), 1.0f);
}

}  // namespace
