#include "game/popups/Roulette.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct AngleCase {
  int rows;
  float angle;
  int row;  // table position under the pointer
};

// The wheel turned by `angle`: the first row below one sector, then the rows from the last
// backwards as the angle falls from 360.
TEST(RouletteTest, TheFinalAngleSelectsTheRowUnderThePointer) {
  const AngleCase cases[] = {
      {4, 30, 0},
      {4, 300, 1},
      {4, 200, 2},
      {4, 100, 3},
      {4, 0, 0},
      {4, 359.5f, 1},
      {8, 10, 0},
      {8, 350, 1},
      {8, 300, 2},
      {8, 50, 7},
      {8, 1845, 7},
      {8, -10, 1},
      {1, 123, 0},
      {3, 119, 0},
      {3, 121, 2},
      {3, 241, 1},
      // Seven rows: 360 is no multiple of 7, and the angles 51 .. 54 lie between the rows a
      // whole-degree sector would give. The pointer still stands over the seventh row.
      {7, 52, 6},
      {7, 51, 0},
      {7, 54, 6},
      {7, 309, 1},
      {7, 308, 2},
  };
  for (const AngleCase& c : cases) {
    EXPECT_EQ(Roulette::RowIndexAt(c.angle, c.rows), c.row) << c.rows << " rows at " << c.angle;
  }
  EXPECT_EQ(Roulette::RowIndexAt(90, 0), -1) << "an empty wheel selects nothing";
}

// The rule by whole-degree sectors s = 360 / n (integer division): [0, s) gives the first row,
// (360 - i s, 360 - (i - 1) s] the row at position i; some angles give no row at all.
int WholeDegreeRow(int z, int n) {
  const int s = 360 / n;
  if (z < s) return 0;
  for (int i = 1; i < n; ++i) {
    if (z > 360 - i * s) return i;
  }
  return -1;
}

TEST(RouletteTest, EveryWholeAngleSelectsOneRowAndAgreesWithWholeDegreeSectorsAwayFromTheirBorders) {
  for (int n = 1; n <= 12; ++n) {
    const float sector = 360.0f / static_cast<float>(n);
    for (int z = 0; z < 360; ++z) {
      const int row = Roulette::RowIndexAt(static_cast<float>(z), n);
      ASSERT_GE(row, 0);
      ASSERT_LT(row, n);
      const float fromBorder = std::fabs(std::remainder(static_cast<float>(z), sector));
      const int whole = WholeDegreeRow(z, n);
      if (whole >= 0 && fromBorder > static_cast<float>(n)) {
        EXPECT_EQ(row, whole) << n << " rows at " << z;
      }
    }
  }
}

}  // namespace
