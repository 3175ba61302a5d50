/*
 * Turns elapsed time into a loop number and a position within that loop, hands both to ApplyLoop
 * and fires the callbacks. Advance uses up the delay and passes the rest to Goto, which does the
 * main work; GotoNested is the way in for a sequence. The started, complete and killed flags live
 * in the status shared with the handles, and they decide which calls still have an effect.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/tween/Easing.h"

namespace engine::tween {

void TweenCore::SetLoops(int loops, LoopType type) {
  // Any negative count means endless, and 0 is raised to 1.
  loops_ = loops < 0 ? kEndless : std::max(loops, 1);
  loopType_ = type;
}

void TweenCore::SetTarget(const Object* target) {
  targetId_ = target;
  if (!target) return;
  targetSlot_ = target->handleSlot();
  targetGeneration_ = target->handleGeneration();
}

// Asks by slot and generation, so the target pointer itself is never dereferenced after the object
// may have gone.
bool TweenCore::TargetDestroyed() const { return targetId_ && !Object::IsAlive(targetSlot_, targetGeneration_); }

float TweenCore::FullLength() const { return delay_ + Duration() * static_cast<float>(IsEndless() ? 1 : loops_); }

void TweenCore::Advance(float dt) {
  if (status_->killed || status_->complete) return;
  if (delayElapsed_ < delay_) {
    delayElapsed_ += dt;
    if (delayElapsed_ < delay_) return;
    // Only the time left after the delay counts: with a delay of 0.5, 0.4 already waited and a dt
    // of 0.2, the tween moves by 0.1.
    dt = delayElapsed_ - delay_;
    delayElapsed_ = delay_;
  }
  Goto(elapsed_ + dt);
}

void TweenCore::Goto(float time) {
  if (status_->killed) return;
  if (!status_->started) {
    status_->started = true;
    Startup();
    Fire(onStart);
  }
  const float duration = Duration();
  time = std::max(time, 0.0f);
  int loop = 0;
  float local = 0;
  bool reachedEnd = false;
  if (duration <= 0) {
    // Nothing to play: the end value at once.
    loop = IsEndless() ? 0 : loops_ - 1;
    reachedEnd = true;
  } else if (!IsEndless() && time >= duration * static_cast<float>(loops_)) {
    // Stops at the end of the last loop: with duration 2 and 3 loops, time 7 becomes 6, in loop 2
    // at local time 2. Plain division would give loop 3, which does not exist.
    time = duration * static_cast<float>(loops_);
    loop = loops_ - 1;
    local = duration;
    reachedEnd = true;
  } else {
    loop = static_cast<int>(std::floor(time / duration));
    local = time - static_cast<float>(loop) * duration;
  }
  // Odd yoyo loops are mirrored, so a yoyo with an even loop count ends on its start value.
  const bool forward = loopType_ != LoopType::Yoyo || loop % 2 == 0;
  ApplyLoop(loop, forward ? local : duration - local);
  // One large step may cross several loops, and each fires its own step callback; the last loop's
  // is fired at the end below. A rewind gives a negative count and fires none.
  const int loopsFinished = loop - lastLoop_;
  lastLoop_ = loop;
  elapsed_ = time;
  for (int i = 0; i < loopsFinished; ++i) Fire(onStepComplete);
  Fire(onUpdate);
  if (!reachedEnd) {
    // Rewinding from the end clears the flag, so reaching the end again fires the completion
    // callbacks again.
    status_->complete = false;
    return;
  }
  if (status_->complete) return;
  status_->complete = true;
  Fire(onStepComplete);
  Fire(onComplete);
}

void TweenCore::GotoNested(float time) {
  const float inner = time - delay_;
  // Before its delay is over, a child that has not started stays untouched, while one that has is
  // rewound to 0.
  if (inner < 0 && !status_->started) return;
  Goto(std::max(inner, 0.0f));
}

void TweenCore::Complete() {
  if (status_->complete || status_->killed) return;
  if (!IsEndless()) {
    Goto(Duration() * static_cast<float>(loops_));
    return;
  }
  if (!status_->started) {
    status_->started = true;
    Startup();
    Fire(onStart);
  }
  // An endless tween has no last loop, so loop 0, which always runs forward, supplies the end
  // value.
  ApplyLoop(0, Duration());
  Fire(onUpdate);
  status_->complete = true;
  Fire(onComplete);
}

void TweenCore::MarkKilled() { status_->killed = true; }

float TweenCore::EasedProgress(float playTime, Ease fallback) const {
  const float duration = Duration();
  if (duration <= 0) return 1;
  return Easing::Evaluate(ease_, playTime / duration, fallback);
}

void TweenCore::Fire(const std::function<void()>& callback) const {
  if (!callback) return;
  // The callback may drop the last handle to it; keep the function alive while it runs.
  const std::function<void()> call = callback;
  call();
}

}  // namespace engine::tween
