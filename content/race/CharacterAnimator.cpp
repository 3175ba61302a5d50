#include "content/race/CharacterAnimator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/platform/Resources.h"
#include "game/core/ZorvResource.h"
#include "game/race/view/RootMotionOff.h"

namespace {

using State = engine::AnimatorController::State;

// Looping states: one cycle of the pose in seconds.
void AddLoops(engine::AnimatorController& controller) {
  controller.AddState(0, State("Idle", 2.0f, true));
  controller.AddState(0, State("Run", 0.6f, true).WithSpeedParameter("RunSpeed"));
  controller.AddState(0, State("Walk", 1.0f, true));
  controller.AddState(0, State("Swim", 1.2f, true));
  controller.AddState(0, State("SwimIdle", 1.6f, true));
  controller.AddState(0, State("Tricycle", 0.5f, true));
  controller.AddState(0, State("PushWall", 1.0f, true));
  controller.AddState(0, State("Weight", 1.0f, true));
  controller.AddState(0, State("Vegetable", 0.7f, true));
  controller.AddState(0, State("Dance", 1.0f, true));
  controller.AddState(0, State("Sad", 2.0f, true));
  controller.AddState(0, State("Joy", 1.0f, true));
}

// States that play once and hold their last pose.
void AddHolds(engine::AnimatorController& controller) {
  controller.AddState(0, State("FallDown", 1.2f));
  for (const char* pose : {"Pose1", "Pose2", "Pose3", "Pose4"}) controller.AddState(0, State(pose, 0.5f));
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> CharacterAnimator::Controller() {
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto made = std::make_shared<engine::AnimatorController>("Character");
    made->AddFloat("RunSpeed", 1.0f);
    AddLoops(*made);
    AddHolds(*made);
    made->SetDefaultState(0, "Idle");
    // The fall and the dance stay where the character is.
    for (const char* state : {"FallDown", "Dance"}) {
      made->AddBehaviour(0, state, [] { return std::make_unique<RootMotionOff>(); });
    }
    // The punch has played through once it holds at its end, so a weighted layer shows nothing
    // until the next trigger starts it again.
    const int punch = made->AddLayer("Punch", 0.0f);
    made->AddState(punch, State("Punch", 0.4f));
    made->AddTrigger("BreakWall", "Punch", punch);
    return made;
  }();
  return controller;
}

void CharacterAnimator::Register() {
  engine::Resources::Register<engine::AnimatorController>(
      ZorvResource::FullPath(kPath), std::const_pointer_cast<engine::AnimatorController>(Controller()));
}
