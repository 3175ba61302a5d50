/*
 * Passes the base clock's start and position to two stored functions, either of which may be
 * empty.
 */
#include "engine/tween/Tweener.h"

#include <utility>

#include "engine/tween/Easing.h"

namespace engine::tween {

Tweener::Tweener(float duration, StartupFunction startup, ApplyFunction apply)
    : TweenCore(Ease::Unset),
      duration_(duration > 0 ? duration : 0),
      startup_(std::move(startup)),
      apply_(std::move(apply)) {}

void Tweener::Startup() {
  if (startup_) startup_();
}

void Tweener::ApplyLoop(int /*loop*/, float playTime) {
  if (apply_) apply_(EasedProgress(playTime, Easing::kTweenDefault));
}

}  // namespace engine::tween
