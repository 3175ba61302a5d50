/*
 * Drives a transform along a straight or curved path in world or local space. Startup has to run
 * before ApplyLoop, because it builds the path from the transform's position at that moment plus
 * the waypoints. ApplyLoop then eases the time, places the transform at that share of the path's
 * length and, with a look-ahead, turns it.
 */
#include "engine/tween/PathTweener.h"

#include <algorithm>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/tween/Easing.h"

namespace engine::tween {
namespace {

constexpr float kLookEpsilon = 1e-5f;

}  // namespace

PathTweener::PathTweener(Transform& target, std::vector<glm::vec3> waypoints, float duration, PathType type,
                         int resolution, bool local)
    : TweenCore(Ease::Unset),
      target_(target),
      waypoints_(std::move(waypoints)),
      duration_(std::max(duration, 0.0f)),
      type_(type),
      resolution_(std::max(resolution, 1)),
      local_(local) {
  SetTarget(&target);
}

bool PathTweener::SetLookAhead(float lookAhead) {
  lookAhead_ = std::clamp(lookAhead, 0.0f, 1.0f);
  return true;
}

glm::vec3 PathTweener::CurrentPosition() const { return local_ ? target_.localPosition() : target_.position(); }

void PathTweener::Place(const glm::vec3& position) const {
  if (local_) {
    target_.SetLocalPosition(position);
  } else {
    target_.SetPosition(position);
  }
}

void PathTweener::Startup() {
  std::vector<glm::vec3> points;
  points.reserve(waypoints_.size() + 1);
  points.push_back(CurrentPosition());
  points.insert(points.end(), waypoints_.begin(), waypoints_.end());
  // A straight path is a Catmull-Rom curve sampled once per segment between its own points.
  path_ = CatmullRomPath(std::move(points), type_ == PathType::Linear ? 1 : resolution_);
}

glm::vec3 PathTweener::PointAt(float progress) const {
  if (type_ == PathType::CatmullRom) return path_.PointAtPercentage(progress);
  // Straight segments: walk the polyline by length.
  const auto& points = path_.waypoints();
  // The clamp stops an overshooting ease at the path's ends. With points at x = 0, 3 and 4,
  // progress 0.875 leaves 3.5 to walk: 3 uses up the first segment and 0.5 lands at x = 3.5.
  float remaining = std::clamp(progress, 0.0f, 1.0f) * path_.length();
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const float segment = glm::distance(points[i], points[i + 1]);
    // Repeated waypoints make a segment of length 0, which is skipped to avoid dividing by it.
    if (remaining <= segment && segment > 0) return points[i] + (points[i + 1] - points[i]) * (remaining / segment);
    remaining -= segment;
  }
  return points.back();
}

void PathTweener::ApplyLoop(int /*loop*/, float playTime) {
  const float progress = EasedProgress(playTime, Easing::kTweenDefault);
  Place(PointAt(progress));
  if (lookAhead_ <= 0) return;
  // Read after Place, so the heading is taken from the new position, in the same space as the
  // path.
  const glm::vec3 here = CurrentPosition();
  const glm::vec3 ahead = PointAt(std::min(progress + lookAhead_, 1.0f));
  if (glm::distance(here, ahead) < kLookEpsilon) return;  // at the end: keep the last heading
  // A local path is in the parent's space, so the point is converted before LookAt; without a
  // parent the two spaces are the same.
  const glm::vec3 worldAhead = local_ && target_.parent() ? target_.parent()->TransformPoint(ahead) : ahead;
  target_.LookAt(worldAhead);
}

}  // namespace engine::tween
