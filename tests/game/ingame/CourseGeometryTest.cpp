#include "game/ingame/CourseGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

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

// The plate before a wall's front runs from the corner away from the user's side, `reach` ahead,
// back to the front corner on the user's side: a runner pushing straight into it slides to that
// side. Its ends, turned by its yaw, are where they are said to be.
TEST(CourseGeometryTest, AWallsFrontPlateSlantsTowardsTheGivenSide) {
  CourseGeometry course = Course();
  course.deflectorReach = 1.25f;
  course.deflectorThickness = 0.0f;
  const CourseGeometry::Box wall{{-2.5f, 1.0f, 30.0f}, {1.25f, 2.0f, 10.0f}};  // front at z = 25
  const CourseGeometry::Box edge{{10.75f, 1.0f, 30.0f}, {6.5f, 2.0f, 10.0f}};
  struct Case {
    const char* what;
    CourseGeometry::Box wall;
    float towardX;
    glm::vec2 farEnd, nearEnd;  // (x, z)
  };
  for (const Case& c : {Case{"user to the right", wall, 0.0f, {-3.125f, 23.75f}, {-1.875f, 25.0f}},
                        Case{"user to the left", wall, -5.0f, {-1.875f, 23.75f}, {-3.125f, 25.0f}},
                        Case{"a wide side wall, reach held", edge, 0.0f, {14.0f, 23.75f}, {7.5f, 25.0f}}}) {
    SCOPED_TRACE(c.what);
    const CourseGeometry::Box plate = course.FrontDeflector(c.wall, c.towardX);
    // The plate's local X axis turned by its yaw (positive turns +X towards -Z).
    const float yaw = glm::radians(plate.yawDegrees);
    const glm::vec2 axis{std::cos(yaw), -std::sin(yaw)};
    const glm::vec2 centre{plate.centre.x, plate.centre.z};
    for (const auto& [end, sign] : {std::pair{c.farEnd, -1.0f}, {c.nearEnd, 1.0f}}) {
      const glm::vec2 at = centre + axis * (sign * plate.size.x / 2.0f);
      EXPECT_NEAR(at.x, end.x, 1e-4f);
      EXPECT_NEAR(at.y, end.y, 1e-4f);
    }
    EXPECT_FLOAT_EQ(plate.size.y, c.wall.size.y);
  }
}

TEST(CourseGeometryTest, NarrowLanesStillGetAThinWall) {
  // Twelve lanes leave less than the gap on each side: the wall keeps its thinnest.
  EXPECT_FLOAT_EQ(Course().LaneWall(0.0f, 12, 0.0f, 5.0f).size.x, 0.05f);
}

}  // namespace
