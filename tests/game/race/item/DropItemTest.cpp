/*
 * Throws pooled items out from a character and follows them by stepping simulated time: through
 * the air, onto the ground, into a catcher and back to the pool. The collider tells the phases
 * apart, as it is off during the fall and on once the item can be taken. Landing points are
 * random, so a test either checks a range or sets the seed again to get the same point twice.
 */
#include "game/race/item/DropItem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/Collider.h"
#include "tests/game/race/RaceTestItems.h"
#include "tests/game/race/RaceTestWorld.h"

namespace {

class DropItemTest : public ::testing::Test {
 protected:
  DropItemTest() { world.SetParam("max_stock_item_count", 10); }

  RaceTestWorld world;
};

TEST_F(DropItemTest, ScatteredItemsLandOneToTwoUnitsAwayAndOnlyThenCanBeTaken) {
  TestCharacter dropper = world.AddCharacter(2, {0, 0, 20}, 0);
  dropper.walker->walking = false;
  std::vector<DropItem*> pool;
  for (int i = 0; i < 5; ++i) pool.push_back(RaceTestItems::Pooled(*dropper.object));
  const glm::vec3 from = dropper.object->transform()->position();
  for (DropItem* item : pool) item->Scatter(from);
  for (DropItem* item : pool) {
    EXPECT_TRUE(item->gameObject()->activeSelf());
    EXPECT_EQ(item->transform()->parent(), nullptr);
    EXPECT_FALSE(item->collider()->enabled()) << "not to be taken in mid-air";
  }
  world.StepSeconds(0.5);
  for (DropItem* item : pool) EXPECT_FALSE(item->collider()->enabled());
  // That makes 0.8 s in all, so landing falls somewhere between 0.5 and 0.8 s after the scatter.
  world.StepSeconds(0.3);
  for (DropItem* item : pool) {
    const glm::vec3 at = item->transform()->position();
    EXPECT_TRUE(item->collider()->enabled());
    EXPECT_NEAR(at.y, 0.0f, 1e-4f);
    // The bounds hold for x and z separately and in either direction, so the straight distance
    // runs from about 1.41 to 2.83.
    for (float offset : {std::abs(at.x - from.x), std::abs(at.z - from.z)}) {
      EXPECT_GE(offset, 1.0f - 1e-4f);
      EXPECT_LE(offset, 2.0f + 1e-4f);
    }
  }
}

// A character standing where an item comes down cannot catch it in the air; it takes it the
// moment it lands, and the item goes back, inactive, to the pool it came from.
TEST_F(DropItemTest, AnotherCharacterTakesALandedItemWhichReturnsToThePool) {
  TestCharacter dropper = world.AddCharacter(2, {0, 0, 20}, 0);
  dropper.walker->walking = false;
  DropItem* item = RaceTestItems::Pooled(*dropper.object);
  const glm::vec3 from = dropper.object->transform()->position();
  // The same seed gives the same landing point: find it first, then wait there.
  engine::Random::InitState(77);
  item->Scatter(from);
  world.StepSeconds(0.7);
  const glm::vec3 spot = item->transform()->position();
  // Put away before the catcher is placed on the spot, or this first fall could already give it
  // the item and spoil the count of 0 expected below.
  item->gameObject()->SetActive(false);
  TestCharacter catcher = world.AddCharacter(1, {spot.x, 0, spot.z}, 0);
  catcher.walker->walking = false;
  world.Step(2);

  // The seed must be set right before the scatter, as a number drawn in between would move the
  // landing point.
  engine::Random::InitState(77);
  item->Scatter(from);
  world.StepSeconds(0.5);
  EXPECT_EQ(catcher.model->ItemCount(), 0) << "still in the air";
  world.StepSeconds(0.3);
  EXPECT_EQ(catcher.model->ItemCount(), 1);
  EXPECT_EQ(item->transform()->parent(), catcher.object->transform()) << "flying into the catcher";
  world.StepSeconds(0.8);
  EXPECT_FALSE(item->gameObject()->activeSelf()) << "free again in the pool";
  EXPECT_EQ(item->transform()->parent(), nullptr);
  EXPECT_TRUE(item->collider()->enabled()) << "ready for the next fall";
  EXPECT_EQ(catcher.model->ItemCount(), 1);
}

}  // namespace
