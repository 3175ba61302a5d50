#include <gtest/gtest.h>

#include <vector>

#include "game/autoplay/ThumbPlan.h"

namespace {

using Action = ThumbPlan::Action;

std::vector<Action> Play(ThumbPlan& thumb, const std::vector<GimmickType>& states, bool racing = true) {
  std::vector<Action> actions;
  for (const GimmickType state : states) actions.push_back(thumb.Next(state, racing));
  return actions;
}

}  // namespace

// The screen is held from the first frame in a swim, on a tricycle or at a push wall to the first
// frame after it, never released in between; each visit to a vegetable gets one tap.
TEST(ThumbPlanTest, HoldsThroughTheHeldGimmicksAndTapsEachVegetableOnce) {
  ThumbPlan thumb;
  using G = GimmickType;
  EXPECT_EQ(
      Play(thumb, {G::Collect, G::Tricycle, G::Tricycle, G::Tricycle, G::Collect, G::Collect}),
      (std::vector<Action>{Action::None, Action::Press, Action::None, Action::None, Action::Release, Action::None}));
  EXPECT_EQ(Play(thumb, {G::Swim, G::Swim, G::FallDown, G::Collect}),
            (std::vector<Action>{Action::Press, Action::None, Action::Release, Action::None}));
  EXPECT_EQ(Play(thumb, {G::Vegetable, G::Vegetable, G::Vegetable, G::Collect, G::Vegetable}),
            (std::vector<Action>{Action::Tap, Action::None, Action::None, Action::None, Action::Tap}));
  EXPECT_FALSE(thumb.holding());
}

// When the race stops (the goal, a loss, a game over) a held screen is let go.
TEST(ThumbPlanTest, LetsGoWhenTheRaceStops) {
  ThumbPlan thumb;
  EXPECT_EQ(thumb.Next(GimmickType::PushWall, true), Action::Press);
  EXPECT_EQ(thumb.Next(GimmickType::PushWall, false), Action::Release);
  EXPECT_EQ(thumb.Next(GimmickType::Vegetable, false), Action::None);
}
