#pragma once

#include "engine/animation/StateMachineBehaviour.h"

// On an animation state: the animator's root motion is off while the state plays.
class RootMotionOff : public engine::StateMachineBehaviour {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};
