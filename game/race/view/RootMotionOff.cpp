/*
 * Sets root motion to fixed values on enter and exit; whatever value it had before is not
 * remembered.
 */
#include "game/race/view/RootMotionOff.h"

#include "engine/animation/Animator.h"

void RootMotionOff::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
  animator.applyRootMotion = false;
}

void RootMotionOff::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
  animator.applyRootMotion = true;
}
