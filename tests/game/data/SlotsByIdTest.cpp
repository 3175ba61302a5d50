#include "game/data/SlotsById.h"

#include <gtest/gtest.h>

#include <limits>

// Dense ids, ids far past the count, negative ids and ids given twice: each finds the slot it
// was first given, and no id finds a slot it was never given.
TEST(SlotsById, EveryIdFindsTheSlotItWasFirstGivenWhereverItIsKept) {
  SlotsById slots;
  const int32_t ids[] = {1, 2, 3, 7, 0, -5, 2'000'000'000, std::numeric_limits<int32_t>::min(), 5000, 4};
  for (size_t slot = 0; slot < std::size(ids); ++slot) {
    const auto [at, added] = slots.TryEmplace(ids[slot], slot);
    EXPECT_TRUE(added) << ids[slot];
    EXPECT_EQ(at, slot) << ids[slot];
  }
  for (size_t slot = 0; slot < std::size(ids); ++slot) {
    EXPECT_EQ(slots.Find(ids[slot]), slot) << ids[slot];
    const auto [at, added] = slots.TryEmplace(ids[slot], 99);
    EXPECT_FALSE(added) << ids[slot];
    EXPECT_EQ(at, slot) << ids[slot];
  }
  for (const int32_t never : {5, 6, 4999, -1, 1'999'999'999}) EXPECT_FALSE(slots.Find(never)) << never;

  slots.Clear();
  EXPECT_FALSE(slots.Find(1));
  EXPECT_FALSE(slots.Find(2'000'000'000));
}
