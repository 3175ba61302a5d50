#include <gtest/gtest.h>

#include "game/autoplay/GimmickNeeds.h"
#include "tests/support/BootedGame.h"

// Carried in, these counts take a character through each gimmick in one go with the shipped
// kind of tuning: distance charges over the length, plus one charge where running short stops
// the character; one-off costs as they are; never more than a character can carry.
TEST(GimmickNeedsTest, ItemsForEachKindFollowTheParameters) {
  BootedGame game;
  BootedGame::SetParam("swim_consume_item", 1);
  BootedGame::SetParam("swim_consume_distance_2", 2.5f);
  BootedGame::SetParam("tricycle_consume_item", 1);
  BootedGame::SetParam("tricycle_consume_distance_2", 3);
  BootedGame::SetParam("push_wall_consume_item", 2);
  BootedGame::SetParam("push_wall_consume_distance_2", 3);
  BootedGame::SetParam("break_wall_cost", 6);
  BootedGame::SetParam("weight_item_count", 10);
  BootedGame::SetParam("vegetable_consume_item", 2);
  struct Case {
    GimmickType kind;
    float length;
    int32_t maxItems;
    int32_t need;
  };
  const Case cases[] = {
      {GimmickType::Swim, 12, 50, 5},      {GimmickType::Swim, 20, 50, 8},     {GimmickType::Tricycle, 12, 50, 5},
      {GimmickType::PushWall, 10, 50, 10}, {GimmickType::PushWall, 10, 7, 7},  {GimmickType::BreakWall, 6, 50, 6},
      {GimmickType::Weight, 6, 50, 10},    {GimmickType::Vegetable, 6, 50, 3}, {GimmickType::Swim, 0, 50, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GimmickNeeds::ItemsFor(c.kind, c.length, c.maxItems), c.need)
        << GimmickTypeName(c.kind) << " " << c.length << " max " << c.maxItems;
  }
  // Nothing set: still at least one item, and no division by a zero distance.
  BootedGame::SetParam("swim_consume_distance_2", 0);
  BootedGame::SetParam("swim_consume_item", 0);
  EXPECT_EQ(GimmickNeeds::ItemsFor(GimmickType::Swim, 12, 50), 1);
}

TEST(GimmickNeedsTest, WhichGimmicksHoldTheCharacterWithoutItemsOrNeedTheScreenHeld) {
  EXPECT_TRUE(GimmickNeeds::PassableEmpty(GimmickType::Swim));
  EXPECT_TRUE(GimmickNeeds::PassableEmpty(GimmickType::Tricycle));
  EXPECT_TRUE(GimmickNeeds::PassableEmpty(GimmickType::Vegetable));
  EXPECT_FALSE(GimmickNeeds::PassableEmpty(GimmickType::PushWall));
  EXPECT_FALSE(GimmickNeeds::PassableEmpty(GimmickType::BreakWall));
  EXPECT_FALSE(GimmickNeeds::PassableEmpty(GimmickType::Weight));
  for (const GimmickType held : {GimmickType::Swim, GimmickType::Tricycle, GimmickType::PushWall}) {
    EXPECT_TRUE(GimmickNeeds::HoldsThePress(held));
  }
  for (const GimmickType free :
       {GimmickType::Collect, GimmickType::Vegetable, GimmickType::Weight, GimmickType::BreakWall}) {
    EXPECT_FALSE(GimmickNeeds::HoldsThePress(free));
  }
}
