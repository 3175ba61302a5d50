/*
 * Keeps the last game-time reading as the lap mark; without Start, the first lap counts from time
 * zero.
 */
#include "game/util/ZorvTimer.h"

#include "engine/core/Time.h"
#include "game/util/ZorvTimeUtil.h"

void ZorvTimer::Start() {
  ApplicationLaunchRealTime = ZorvTimeUtil::DeviceLocalNow();
  CurrentGameTime = engine::Time::time();
}

float ZorvTimer::GetElapsedGameTime() {
  const float now = engine::Time::time();
  const float elapsed = now - CurrentGameTime;
  CurrentGameTime = now;
  return elapsed;
}
