#pragma once

#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

namespace engine::tween {

// A uniform Catmull-Rom curve through waypoints, walked at constant speed. The curve needs a
// point before the first and after the last waypoint: the first waypoint is repeated before
// itself, and the last one is extended by the length and direction of the last segment.
// Each segment is sampled `resolution` times into a table of lengths, so a percentage of the
// path maps to a percentage of its length.
class CatmullRomPath {
 public:
  CatmullRomPath() = default;
  CatmullRomPath(std::vector<glm::vec3> waypoints, int resolution);

  // The point at `percentage` (0..1) of the path's length.
  glm::vec3 PointAtPercentage(float percentage) const;
  // The raw curve: segment i runs from waypoint i to waypoint i + 1 as t goes from 0 to 1.
  glm::vec3 PointOnSegment(size_t segment, float t) const;
  float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
  size_t segmentCount() const { return waypoints_.size() < 2 ? 0 : waypoints_.size() - 1; }
  const std::vector<glm::vec3>& waypoints() const { return waypoints_; }

 private:
  glm::vec3 ControlPoint(std::ptrdiff_t index) const;
  // The curve at a parameter that runs from 0 (first waypoint) to segmentCount() (last).
  glm::vec3 PointAtParameter(float parameter) const;

  std::vector<glm::vec3> waypoints_;
  int resolution_ = 10;
  std::vector<float> lengths_;  // cumulative length at each sample, sample 0 at the start
};

}  // namespace engine::tween
