#include "game/race/gimmicks/breakwall/BreakWallAnimatorState.h"

#include "engine/animation/Animator.h"
#include "engine/routine/Wait.h"

namespace {
constexpr int kPunchLayer = 1;
}

void BreakWallAnimatorState::ChangeState() { StartRoutine(Punch()); }

bool BreakWallAnimatorState::PunchPlaying() {
  // A controller without a punch layer has nothing to wait for.
  const engine::AnimatorStateInfo info = _animator->GetCurrentStateInfo(kPunchLayer);
  return info.valid() && info.normalizedTime < 1.0f;
}

// Layer 1 is faded in, the punch is triggered, and the layer goes back to 0 once the punch has
// played through. A character without an animator only waits the first frame.
engine::Routine BreakWallAnimatorState::Punch() {
  co_await engine::Wait::NextFrame();
  if (!animator()) co_return;
  _animator->SetLayerWeight(kPunchLayer, 1.0f);
  co_await engine::Wait::NextFrame();
  if (!animator()) co_return;
  _animator->SetTrigger("BreakWall");
  co_await engine::Wait::NextFrame();
  while (animator() && PunchPlaying()) co_await engine::Wait::NextFrame();
  if (animator()) _animator->SetLayerWeight(kPunchLayer, 0.0f);
}
