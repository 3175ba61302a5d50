/*
 * Checks that Random repeats its sequence for a given seed and keeps integer and float draws
 * inside their ranges. The generator's state sits behind static calls and is shared, so each test
 * seeds it before drawing.
 */
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

using engine::Random;

namespace {

// Interleaves three kinds of draw, 150 values in all, so a difference in any of them shows up when
// two runs are compared.
std::vector<float> DrawMixed(std::uint32_t seed) {
  Random::InitState(seed);
  std::vector<float> draws;
  for (int i = 0; i < 50; ++i) {
    draws.push_back(static_cast<float>(Random::Range(0, 100)));
    draws.push_back(Random::Range(-1.0f, 1.0f));
    draws.push_back(Random::value());
  }
  return draws;
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
  EXPECT_EQ(DrawMixed(1234), DrawMixed(1234));
  EXPECT_NE(DrawMixed(1234), DrawMixed(1235));
}

// Pinned so a change of the mapping, which would change every seeded run and replay, is noticed.
TEST(Random, TheMappingFromSeedToNumbersIsStable) {
  Random::InitState(42);
  std::vector<int> draws;
  for (int i = 0; i < 5; ++i) draws.push_back(Random::Range(0, 1000));
  EXPECT_EQ(draws, (std::vector<int>{542, 67, 876, 414, 26}));
}

TEST(Random, IntegerRangesExcludeTheirEndAndCoverEveryValue) {
  Random::InitState(7);
  std::set<int> seen;
  // The range holds seven values, -3 to 3, so 2000 draws leave practically no chance of missing
  // one, and the fixed seed makes the outcome repeatable.
  for (int i = 0; i < 2000; ++i) {
    const int v = Random::Range(-3, 4);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 4);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 7u);
  // An empty or reversed integer range gives back its first argument.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
  for (int i = 0; i < 100; ++i) {
    // The span here is 4294967295, which does not fit in an int, so a width computed in int would
    // overflow.
    const int wide = Random::Range(INT_MIN, INT_MAX);
    ASSERT_LT(wide, INT_MAX);
  }
}

TEST(Random, FloatRangesStayWithinBothEnds) {
  Random::InitState(9);
  for (int i = 0; i < 5000; ++i) {
    const float v = Random::value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    const float r = Random::Range(2.0f, 3.0f);
    ASSERT_GE(r, 2.0f);
    ASSERT_LE(r, 3.0f);
    const float reversed = Random::Range(3.0f, 2.0f);
    ASSERT_GE(reversed, 2.0f);
    ASSERT_LE(reversed, 3.0f);
  }
  EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
}

}  // namespace
