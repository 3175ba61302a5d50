#pragma once

#include <string>

namespace engine {

// The pose a procedural character body is drawn in: the animator's current state on the base
// layer and how far it has played (0 at the start, 1 after one play-through; looping states go
// on past 1). `overlayState` is the state of a second layer that moves the arms (the punch),
// with its weight.
struct BodyPose {
  std::string stateName = "Idle";
  float normalizedTime = 0.0f;
  std::string overlayState;
  float overlayNormalizedTime = 0.0f;
  float overlayWeight = 0.0f;
};

// Implemented by whatever animates a character (the animator); the renderer asks the nearest
// source at or above a character body for its pose each frame.
class IBodyPoseSource {
 public:
  virtual ~IBodyPoseSource() = default;
  virtual BodyPose CurrentBodyPose() const = 0;
};

}  // namespace engine
