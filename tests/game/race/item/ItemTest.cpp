#include "game/race/item/Item.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/game/race/RaceTestItems.h"
#include "tests/game/race/RaceTestWorld.h"

namespace {

class ItemTest : public ::testing::Test {
 protected:
  ItemTest() {
    world.SetParam("max_stock_item_count", 10);
    world.SetParam("respawn_item_speed", 1.0f);
    world.SetParam("stage_order_tutorial_marker", 3);
  }

  RaceTestWorld world;
};

TEST_F(ItemTest, ItemsAreSharedOutAmongTheRacersAndStartHidden) {
  std::multiset<int32_t> owners;
  for (int i = 0; i < 300; ++i) {
    Item* item = RaceTestItems::Place({0, 0, static_cast<float>(i)}, 0, 1, 10, false, 3);
    item->Init(3, 1, std::nullopt, 10);
    owners.insert(item->PlayerId);
    EXPECT_TRUE(item->IsUsed);
    EXPECT_FALSE(item->NowItem()->activeSelf());
  }
  EXPECT_EQ(owners.count(1) + owners.count(2) + owners.count(3), 300u) << "never 0 or 4";
  for (int32_t id : {1, 2, 3}) EXPECT_GT(owners.count(id), 60u) << id;
}

// The user walks over one of its own items and one of a rival's: it takes its own, which flies
// into it and comes back at its place after the respawn delay, scaling in from nothing.
TEST_F(ItemTest, AnOwnItemIsCollectedFliesInAndRespawnsInPlace) {
  Item* own = RaceTestItems::Place({0, 0, 3}, 1, 1);
  Item* rivals = RaceTestItems::Place({0, 0, 5}, 2, 1);
  const glm::vec3 home = own->NowItem()->transform()->position();
  world.Step(30);  // both scaled in
  TestCharacter user = world.AddCharacter(1, {0, 0, 0}, 0, 10.0f);
  ASSERT_TRUE(world.StepUntil([&] { return own->IsUsed; }, 50));
  user.walker->walking = false;
  world.Step(20);
  EXPECT_EQ(user.model->ItemCount(), 1);
  EXPECT_FALSE(rivals->IsUsed) << "a rival's item is not the user's to take";
  EXPECT_EQ(world.audio->PlayCount("prop"), 1);
  EXPECT_EQ(own->NowItem()->transform()->parent(), user.object->transform()) << "flying into the collector";

  world.StepSeconds(0.65 - 20 * 0.02 + 0.05);
  EXPECT_FALSE(own->NowItem()->activeSelf()) << "arrived, waiting to respawn";
  EXPECT_TRUE(own->IsUsed);
  user.object->transform()->SetPosition({0, 0, -3});  // off the spot, or it takes the item again
  world.StepSeconds(1.0);
  EXPECT_FALSE(own->IsUsed);
  EXPECT_TRUE(own->NowItem()->activeSelf());
  EXPECT_EQ(own->NowItem()->transform()->parent(), own->transform());
  EXPECT_NEAR(glm::distance(own->NowItem()->transform()->position(), home), 0.0f, 1e-4f);
  EXPECT_LT(own->NowItem()->transform()->localScale().x, 0.6f) << "scaling in";
  world.StepSeconds(0.6);
  EXPECT_NEAR(own->NowItem()->transform()->localScale().x, 0.6f, 1e-4f);
}

// A character that stops on its item's spot takes the item again when it comes back, without
// stepping off and on; a rival's item coming back under it stays where it is.
TEST_F(ItemTest, AnItemThatComesBackUnderItsStandingOwnerIsTakenThere) {
  Item* own = RaceTestItems::Place({0, 0, 3}, 1, 1);
  Item* rivals = RaceTestItems::Place({0, 0, 3}, 2, 1);
  world.Step(30);
  rivals->SetUsed(*rivals->gameObject());  // away for the moment: it comes back later too
  TestCharacter user = world.AddCharacter(1, {0, 0, 0}, 0, 10.0f);
  ASSERT_TRUE(world.StepUntil([&] { return own->IsUsed; }, 50));
  user.walker->walking = false;
  world.StepSeconds(0.65 + 1.0 + 0.1);
  EXPECT_TRUE(own->IsUsed) << "taken again where it came back";
  EXPECT_EQ(user.model->ItemCount(), 2);
  EXPECT_FALSE(rivals->IsUsed);
}

TEST_F(ItemTest, ACharacterAtTheMostItCanCarryLeavesItsItemLying) {
  Item* own = RaceTestItems::Place({0, 0, 3}, 1, 1);
  TestCharacter user = world.AddCharacter(1, {0, 0, 0}, 10, 10.0f);
  world.StepSeconds(1.0);
  EXPECT_GT(user.z(), 4.0f);
  EXPECT_FALSE(own->IsUsed);
  EXPECT_EQ(user.model->ItemCount(), 10);
  EXPECT_EQ(world.audio->PlayCount("prop"), 0);
}

TEST_F(ItemTest, OnlyTheUsersItemsPulseAndOnlyInTheFirstStageOrders) {
  struct Case {
    int32_t owner, stageOrder;
    bool pulses;
  };
  for (const Case& c : {Case{1, 2, true}, Case{1, 3, true}, Case{1, 4, false}, Case{2, 2, false}}) {
    Item* item = RaceTestItems::Place({0, 0, 0}, c.owner, 1, c.stageOrder);
    float largest = 0;
    for (int i = 0; i < 50; ++i) {
      world.Step();
      largest = std::max(largest, item->transform()->localScale().x);
    }
    EXPECT_EQ(largest > 1.2f, c.pulses) << "owner " << c.owner << ", stage order " << c.stageOrder;
    engine::Object::Destroy(item->gameObject());
  }
}

}  // namespace
