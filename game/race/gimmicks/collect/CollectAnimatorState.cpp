/*
 * Reads one animation setting after the base class has started; without a parameter service the
 * field stays 0.
 */
#include "game/race/gimmicks/collect/CollectAnimatorState.h"

#include "game/core/Service.h"
#include "game/services/ParameterService.h"

void CollectAnimatorState::Start() {
  AnimatorStateBase::Start();
  if (const auto param = Service::Param()) _moveAnimationSpeed = param->GetParam("move_animation_speed");
}
