#include "game/ingame/InGamePresenter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Which game overs (and losses) since the last reset ask for a full-screen advertisement.
TEST(InGamePresenterTest, TheGameOverAdvertisementComesEveryIntervalthGameOver) {
  struct Case {
    float interval;
    std::vector<bool> asks;  // for the 1st, 2nd, ... game over
  };
  const std::vector<Case> cases = {
      {2.0f, {false, true, false, true}},
      {3.0f, {false, false, true, false, false, true}},
      {1.0f, {true, true, true}},
      {-1.0f, {true, true}},
      {0.0f, {false, false, false}},
      // Truncated toward zero: 0.9 is 0, never; 2.7 is 2.
      {0.9f, {false, false}},
      {2.7f, {false, true, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.interval);
    for (size_t i = 0; i < c.asks.size(); ++i) {
      EXPECT_EQ(InGamePresenter::ShouldRequestGameOverAd(static_cast<int32_t>(i + 1), c.interval), c.asks[i])
          << "game over " << i + 1;
    }
  }
}

}  // namespace
