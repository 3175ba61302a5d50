#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/autoplay/SteeringPlanner.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The user at the middle of a field, its push wall's start ahead in the lane at x = 4.
RaceSnapshot AField() {
  RaceSnapshot race;
  race.at = {0.0f, 10.0f};
  race.items = 2;
  race.maxItems = 50;
  RaceSnapshot::Gimmick wall;
  wall.kind = GimmickType::PushWall;
  wall.laneX = 4.0f;
  wall.startZ = 30.0f;
  wall.endZ = 40.0f;
  wall.need = 6;
  wall.passableEmpty = false;
  race.gimmick = wall;
  return race;
}

}  // namespace

// Short of what the gimmick needs, the character makes for its nearest item, and an item behind
// counts as further than one as far ahead; once it has enough it lines up with its lane before the
// start and then runs down the lane through it.
TEST(SteeringPlannerTest, CollectsUntilTheGimmickIsAffordableThenTakesItsOwnLane) {
  RaceSnapshot race = AField();
  race.pickups = {{-3.0f, 8.0f}, {2.0f, 13.0f}, {0.5f, 7.5f}};
  EXPECT_EQ(SteeringPlanner::Target(race), glm::vec2(2.0f, 13.0f));

  race.items = 6;
  EXPECT_EQ(SteeringPlanner::Target(race), glm::vec2(4.0f, 28.8f)) << "to the lane, before the start";
  race.at = {3.9f, 29.0f};
  EXPECT_GT(SteeringPlanner::Target(race).y, 30.0f) << "in the lane: straight on";
  EXPECT_FLOAT_EQ(SteeringPlanner::Target(race).x, 4.0f);
}

// With nothing to pick up before a wall that needs items, it waits where one of its items will
// come back; before a gimmick it can walk through, it goes on.
TEST(SteeringPlannerTest, WaitsForAReturningItemOnlyBeforeAGimmickThatNeedsItems) {
  RaceSnapshot race = AField();
  race.returning = {{-5.0f, 12.0f}, {1.0f, 20.0f}};
  EXPECT_EQ(SteeringPlanner::Target(race), glm::vec2(-5.0f, 12.0f));
  race.gimmick->kind = GimmickType::Swim;
  race.gimmick->passableEmpty = true;
  EXPECT_EQ(SteeringPlanner::Target(race), glm::vec2(4.0f, 28.8f));
}

// After the last gimmick it runs on to the goal, taking an item that lies right on its way.
TEST(SteeringPlannerTest, RunsOnToTheGoalTakingItemsOnTheWay) {
  RaceSnapshot race = AField();
  race.gimmick.reset();
  race.pickups = {{0.5f, 12.0f}, {5.0f, 11.0f}};
  EXPECT_EQ(SteeringPlanner::Target(race), glm::vec2(0.5f, 12.0f));
  race.pickups = {{5.0f, 11.0f}};
  const glm::vec2 target = SteeringPlanner::Target(race);
  EXPECT_FLOAT_EQ(target.x, 0.0f);
  EXPECT_GT(target.y, race.at.y);
}

// Items next to something deadly are left lying, and a heading into it is turned aside.
TEST(SteeringPlannerTest, KeepsClearOfDeadlyObjects) {
  RaceSnapshot race = AField();
  race.deadly = {{{-0.5f, 11.0f}, {0.5f, 11.6f}}};
  race.pickups = {{0.0f, 12.5f}, {-4.0f, 14.0f}};
  EXPECT_EQ(SteeringPlanner::Target(race), glm::vec2(-4.0f, 14.0f));

  race.pickups = {};
  race.gimmick.reset();
  SteeringPlanner planner;
  const glm::vec2 stick = planner.Steer(race, kFrame);
  ASSERT_GT(glm::length(stick), 0.5f);
  for (int i = 1; i <= 5; ++i) {
    const glm::vec2 point = race.at + stick * (0.5f * static_cast<float>(i));
    EXPECT_TRUE(SteeringPlanner::ClearOfDeadly(race, point, SteeringPlanner::kDeadlyMargin)) << i;
  }
  EXPECT_GE(stick.y, -1e-4f) << "never back";
}

// A rival carrying more items coming the other way is stepped around; a weaker one is ignored.
TEST(SteeringPlannerTest, StepsAroundAStrongerRivalOnly) {
  RaceSnapshot race = AField();
  race.gimmick.reset();
  race.rivals = {{{0.0f, 12.0f}, {0.0f, -5.0f}, 9}};
  SteeringPlanner planner;
  const glm::vec2 aside = planner.Steer(race, kFrame);
  EXPECT_GT(std::abs(aside.x), 0.2f);

  race.rivals[0].items = 1;
  SteeringPlanner another;
  EXPECT_EQ(another.Steer(race, kFrame), glm::vec2(0.0f, 1.0f));
}

// Pushing against something for a while without getting anywhere, it steps aside and tries again.
TEST(SteeringPlannerTest, StepsAsideWhenStuck) {
  RaceSnapshot race = AField();
  race.gimmick.reset();
  SteeringPlanner planner;
  glm::vec2 stick{0.0f};
  for (int frame = 0; frame < 120; ++frame) stick = planner.Steer(race, kFrame);
  EXPECT_GT(std::abs(stick.x), 0.5f);
  for (int frame = 0; frame < 60; ++frame) stick = planner.Steer(race, kFrame);
  EXPECT_EQ(stick, glm::vec2(0.0f, 1.0f)) << "and then goes on";
}

// Rocking to and fro over an item it never gets (the item stays out of its reach) and so gaining
// nothing for long, it backs off and aside for a moment, then makes for the item again.
TEST(SteeringPlannerTest, BacksOffWhenNothingIsGainedForLong) {
  RaceSnapshot race = AField();
  race.pickups = {{0.0f, 10.14f}};
  SteeringPlanner planner;
  auto rock = [&](int frame) {
    race.at.y = frame % 2 ? 10.28f : 10.0f;
    return planner.Steer(race, kFrame);
  };
  int frame = 0;
  for (; frame < 60 * 11; ++frame) ASSERT_GT(std::abs(rock(frame).y), 0.9f) << "straight at the item " << frame;
  glm::vec2 stick{0.0f};
  for (; frame < 60 * 13 && std::abs(stick.x) < 0.5f; ++frame) stick = rock(frame);
  EXPECT_GT(std::abs(stick.x), 0.5f) << "aside";
  EXPECT_LT(stick.y, -0.5f) << "and back";
  for (int i = 0; i < 70; ++i) stick = rock(frame++);
  EXPECT_GT(std::abs(stick.y), 0.9f) << "then tries again";
}

// Wedged with a rival as strong as itself right behind, it backs off straight aside, never into
// the rival.
TEST(SteeringPlannerTest, BacksOffSidewaysWithAStrongRivalBehind) {
  RaceSnapshot race = AField();
  race.gimmick.reset();
  race.items = 8;
  race.rivals.push_back({{race.at.x + 0.02f, race.at.y - 1.02f}, {0.0f, 0.0f}, 8});
  SteeringPlanner planner;
  glm::vec2 stick{0.0f};
  for (int frame = 0; frame < 60 * 13 && std::abs(stick.x) < 0.9f; ++frame) stick = planner.Steer(race, kFrame);
  EXPECT_GT(std::abs(stick.x), 0.9f) << "aside";
  EXPECT_GE(stick.y, 0.0f) << "not back into the rival";
}
