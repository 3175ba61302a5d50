/*
 * Turns the course's sizes and a lane count into positions and boxes, without changing any state.
 * Lane centres, lane walls, blockers and edge walls are all derived from LaneSpacing, so they stay
 * aligned when the lane count changes; FrontDeflector works from a finished wall box.
 */
#include "game/ingame/CourseGeometry.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

float CourseGeometry::LaneSpacing(int laneCount) const {
  // N lanes share N + 1 gaps: width 8 with 3 lanes gives 2, and LaneX then yields -2, 0 and 2. A
  // count below 1 is taken as 1.
  return width / static_cast<float>(std::max(laneCount, 1) + 1);
}

float CourseGeometry::LaneX(int index, int laneCount) const {
  return LaneSpacing(laneCount) * static_cast<float>(index + 1) - width / 2.0f;
}

CourseGeometry::Box CourseGeometry::LaneWall(float laneX, int laneCount, float z, float length) const {
  const float half = LaneSpacing(laneCount) / 2.0f;
  return {{laneX - half, 0.0f, z + length / 2}, {std::max(half - laneWallGap, thinnestWall), wallHeight, length}};
}

CourseGeometry::Box CourseGeometry::PlayerBlocker(float laneX, int laneCount, float z, float length) const {
  const float half = LaneSpacing(laneCount) / 2.0f;
  return {{laneX, 0.0f, z + length / 2}, {half, wallHeight, length}};
}

std::array<CourseGeometry::Box, 2> CourseGeometry::EdgeWalls(int laneCount, float z, float length) const {
  const float courseEdge = width / 2.0f - LaneSpacing(laneCount) / 2.0f;  // the outer edge of the outermost lane
  // With width 8 and 3 lanes the edge is at 4 - 1 = 3; an edgeWallReach of 10 then gives walls 7
  // wide, centred at -6.5 and 6.5.
  const float reach = edgeWallReach - courseEdge;
  std::array<Box, 2> walls;
  for (size_t i = 0; i < walls.size(); ++i) {
    const float side = i == 0 ? -1.0f : 1.0f;
    walls[i] = {{side * (courseEdge + reach / 2.0f), 0.0f, z + length / 2.0f}, {reach, wallHeight, length}};
  }
  return walls;
}

CourseGeometry::Box CourseGeometry::FrontDeflector(const Box& wall, float towardX) const {
  const float width = wall.size.x;
  const float side = towardX >= wall.centre.x ? 1.0f : -1.0f;
  const float frontZ = wall.centre.z - wall.size.z / 2.0f;
  // Capping the reach at the wall's width keeps the plate's slant at 45 degrees or less to the
  // wall's front.
  const float reach = std::min(width, deflectorReach);
  // From the far corner, `reach` ahead of the front, to the near corner at the front.
  const glm::vec2 from{wall.centre.x - side * width / 2.0f, frontZ - reach};
  const glm::vec2 to{wall.centre.x + side * width / 2.0f, frontZ};
  const glm::vec2 along = to - from;
  Box plate;
  plate.centre = {(from.x + to.x) / 2.0f, wall.centre.y, (from.y + to.y) / 2.0f};
  plate.size = {glm::length(along) + deflectorThickness, wall.size.y, deflectorThickness};
  // along.y holds a Z distance. It is negated because positive yaw turns +X towards -Z: along (1,
  // 1) gives -45 degrees.
  plate.yawDegrees = glm::degrees(std::atan2(-along.y, along.x));
  return plate;
}
