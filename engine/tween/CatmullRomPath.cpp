/*
 * Turns a list of waypoints into a smooth curve that can be asked for a point by share of its
 * length. The constructor walks the curve once and stores the running length at each sample.
 * PointAtPercentage searches that table, turns the hit into a curve parameter and hands it to
 * PointAtParameter, which picks the segment for PointOnSegment. The table fits only the waypoints
 * and resolution it was built with.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

namespace engine::tween {

CatmullRomPath::CatmullRomPath(std::vector<glm::vec3> waypoints, int resolution)
    : waypoints_(std::move(waypoints)), resolution_(std::max(resolution, 1)) {
  const size_t segments = segmentCount();
  // Sample k lies at parameter k / resolution_: 3 waypoints at resolution 10 give 21 entries, and
  // entry 15 is the middle of segment 1.
  lengths_.reserve(segments * static_cast<size_t>(resolution_) + 1);
  lengths_.push_back(0.0f);
  glm::vec3 previous = waypoints_.empty() ? glm::vec3(0.0f) : waypoints_.front();
  for (size_t segment = 0; segment < segments; ++segment) {
    for (int step = 1; step <= resolution_; ++step) {
      const glm::vec3 point = PointOnSegment(segment, static_cast<float>(step) / static_cast<float>(resolution_));
      lengths_.push_back(lengths_.back() + glm::distance(previous, point));
      previous = point;
    }
  }
}

glm::vec3 CatmullRomPath::ControlPoint(std::ptrdiff_t index) const {
  const auto count = static_cast<std::ptrdiff_t>(waypoints_.size());
  if (index < 0) return waypoints_.front();
  if (index >= count) {
    const glm::vec3& last = waypoints_.back();
    return count >= 2 ? last + (last - waypoints_[static_cast<size_t>(count - 2)]) : last;
  }
  return waypoints_[static_cast<size_t>(index)];
}

glm::vec3 CatmullRomPath::PointOnSegment(size_t segment, float t) const {
  const auto i = static_cast<std::ptrdiff_t>(segment);
  const glm::vec3 p0 = ControlPoint(i - 1);
  const glm::vec3 p1 = ControlPoint(i);
  const glm::vec3 p2 = ControlPoint(i + 1);
  const glm::vec3 p3 = ControlPoint(i + 2);
  const float t2 = t * t;
  const float t3 = t2 * t;
  // This reduces to p1 at t = 0 and to p2 at t = 1, so neighbouring segments meet at their shared
  // waypoint; p0 and p3 only shape the bend.
  return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

glm::vec3 CatmullRomPath::PointAtParameter(float parameter) const {
  const size_t segments = segmentCount();
  if (segments == 0) return waypoints_.empty() ? glm::vec3(0.0f) : waypoints_.front();
  const float clamped = std::clamp(parameter, 0.0f, static_cast<float>(segments));
  // At the very end clamped equals segments, and min keeps it in the last segment with t = 1.
  const size_t segment = std::min(static_cast<size_t>(clamped), segments - 1);
  return PointOnSegment(segment, clamped - static_cast<float>(segment));
}

glm::vec3 CatmullRomPath::PointAtPercentage(float percentage) const {
  if (waypoints_.empty()) return glm::vec3(0.0f);
  const float total = length();
  if (segmentCount() == 0 || total <= 0.0f) return waypoints_.back();
  if (percentage >= 1.0f) return waypoints_.back();
  if (percentage <= 0.0f) return waypoints_.front();
  const float wanted = percentage * total;
  // The first sample at or beyond the wanted length, and the fraction of the way to it.
  const auto above = std::lower_bound(lengths_.begin(), lengths_.end(), wanted);
  // The lower limit of 1 keeps sample - 1 inside the table. With lengths {0, 1, 3}, resolution 1
  // and percentage 0.5, wanted is 1.5, sample 2, fraction 0.25 and parameter 1.25.
  const size_t sample = std::clamp<size_t>(static_cast<size_t>(above - lengths_.begin()), 1, lengths_.size() - 1);
  const float before = lengths_[sample - 1];
  const float span = lengths_[sample] - before;
  const float fraction = span > 0.0f ? (wanted - before) / span : 0.0f;
  const float parameter = (static_cast<float>(sample - 1) + fraction) / static_cast<float>(resolution_);
  return PointAtParameter(parameter);
}

}  // namespace engine::tween
