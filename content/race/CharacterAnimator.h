#pragma once

#include <memory>

namespace engine {
class AnimatorController;
}

// The animator controller every racing character shares, registered as
// "BuildIn/Animators/Character". Base layer: the states the gimmicks, the goal and the judge
// play ("Idle", "Run", "Walk", "Swim", "SwimIdle", "Tricycle", "PushWall", "Weight",
// "Vegetable", "FallDown", "Dance", "Sad", "Joy", "Pose1" to "Pose4"); "Run" plays at the speed
// of the float "RunSpeed". Layer 1 ("Punch", weight 0) holds the break-wall punch, started by
// the trigger "BreakWall". The procedural body takes its pose from these state names.
class CharacterAnimator {
 public:
  static constexpr int kPunchLayer = 1;
  static constexpr const char* kPath = "Animators/Character";

  static std::shared_ptr<const engine::AnimatorController> Controller();
  static void Register();
};
