/*
 * Start runs the base state's start, then reads its speed; without a parameter service the speed
 * stays unchanged.
 */
#include "game/race/state/CollectAnimatorState.h"

#include "game/core/ParameterService.h"
#include "game/core/Service.h"

void CollectAnimatorState::Start() {
  AnimatorStateBase::Start();
  if (const ParameterService* param = Service::Param().get()) _moveAnimationSpeed = param->GetParam("move_animation_speed");
}
