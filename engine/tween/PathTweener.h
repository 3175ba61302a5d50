#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/TweenCore.h"

namespace engine {
class Transform;
}

namespace engine::tween {

enum class PathType { Linear, CatmullRom };

// Moves a transform along a path that starts where the transform is when the tween starts and
// runs through the waypoints, at constant speed. With a look-ahead the transform turns to face
// the point that far ahead on the path (a fraction of its length).
class PathTweener : public TweenCore {
 public:
  PathTweener(Transform& target, std::vector<glm::vec3> waypoints, float duration, PathType type, int resolution,
              bool local);

  float Duration() const override { return duration_; }
  bool SetLookAhead(float lookAhead) override;
  const CatmullRomPath& path() const { return path_; }

 protected:
  void Startup() override;
  void ApplyLoop(int loop, float playTime) override;

 private:
  glm::vec3 CurrentPosition() const;
  glm::vec3 PointAt(float progress) const;
  void Place(const glm::vec3& position) const;

  Transform& target_;
  std::vector<glm::vec3> waypoints_;
  float duration_;
  PathType type_;
  int resolution_;
  bool local_;
  float lookAhead_ = 0;
  CatmullRomPath path_;
};

}  // namespace engine::tween
