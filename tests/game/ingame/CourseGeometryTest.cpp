#include "game/ingame/CourseGeometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A course 20 wide whose outer walls reach 14 out, with the gap and the floor on a lane wall's
// thickness the race uses.
CourseGeometry Course() {
  CourseGeometry course;
  course.width = 20.0f;
  course.edgeWallReach = 14.0f;
  course.laneWallGap = 1.25f;
  course.thinnestWall = 0.05f;
  course.wallHeight = 2.0f;
  return course;
}

TEST(CourseGeometryTest, LanesSpreadEvenlyOverTheWidthWithAWallLeftOfEachAndBeyondTheOutermost) {
  const CourseGeometry course = Course();
  struct Case {
    int count;
    std::vector<float> laneX;
  };
  for (const Case& c : {Case{1, {0}}, Case{3, {-5, 0, 5}}, Case{4, {-6, -2, 2, 6}}}) {
    for (int lane = 0; lane < c.count; ++lane) {
      EXPECT_FLOAT_EQ(course.LaneX(lane, c.count), c.laneX[static_cast<size_t>(lane)]) << c.count << " lanes";
    }
  }
  // Four lanes, a zone 8 long from z = 30: walls 0.75 wide at -8, -4, 0, 4, the user kept out of
  // a rival's lane by a box 2 wide across it, and the sides closed from the outer lanes' edges
  // (+-8) out to +-14.
  const CourseGeometry::Box wall = course.LaneWall(-6.0f, 4, 30.0f, 8.0f);
  EXPECT_FLOAT_EQ(wall.centre.x, -8.0f);
  EXPECT_FLOAT_EQ(wall.centre.z, 34.0f);
  EXPECT_FLOAT_EQ(wall.size.x, 0.75f);
  EXPECT_FLOAT_EQ(wall.size.y, 2.0f);
  EXPECT_FLOAT_EQ(wall.size.z, 8.0f);
  const CourseGeometry::Box blocker = course.PlayerBlocker(2.0f, 4, 30.0f, 8.0f);
  EXPECT_FLOAT_EQ(blocker.centre.x, 2.0f);
  EXPECT_FLOAT_EQ(blocker.size.x, 2.0f);
  const auto edges = course.EdgeWalls(4, 30.0f, 8.0f);
  EXPECT_FLOAT_EQ(edges[0].centre.x, -11.0f);
  EXPECT_FLOAT_EQ(edges[1].centre.x, 11.0f);
  EXPECT_FLOAT_EQ(edges[1].size.x, 6.0f);
  EXPECT_FLOAT_EQ(edges[1].centre.z, 34.0f);
}

TEST(CourseGeometryTest, NarrowLanesStillGetAThinWall) {
  // Twelve lanes leave less than the gap on each side: the wall keeps its thinnest.
  EXPECT_FLOAT_EQ(Course().LaneWall(0.0f, 12, 0.0f, 5.0f).size.x, 0.05f);
}

}  // namespace
