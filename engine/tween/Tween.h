#pragma once

#include <functional>
#include <memory>

#include "engine/routine/Wait.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace engine {
class Object;
}

namespace engine::tween {

// A handle to a running tween or sequence; cheap to copy, safe to keep after the tween has
// finished (it then reads as inactive). Settings are chained when the tween is made:
//
//   auto path = tween::DOPath(*transform, {goal}, 2.0f).SetEase(tween::Ease::Linear).SetLookAt(0.3f);
//   co_await path.WaitForCompletion();
//
// Settings take effect before the tween's first update; changing them later is not supported.
class Tween {
 public:
  Tween() = default;
  explicit Tween(const std::shared_ptr<TweenCore>& core);

  // Hands a new tween to the current runtime's manager; it plays from the next update.
  static Tween Play(std::shared_ptr<TweenCore> core);

  Tween& SetEase(Ease ease);
  // loops > 0 plays that many times, -1 for ever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetDelay(float seconds);
  // true: runs on unscaled time (on while the game is paused at time scale 0).
  Tween& SetUpdate(bool unscaledTime);
  Tween& SetAutoKill(bool autoKill);
  // Faces the point `lookAhead` (a fraction of the path's length) further on; path tweens only.
  Tween& SetLookAt(float lookAhead);
  // The tween stops once this object is destroyed (shortcut tweens set their target themselves).
  Tween& SetTarget(const Object* target);
  Tween& OnStart(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);
  Tween& OnStepComplete(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnKill(std::function<void()> callback);

  // Stops the tween; with complete, it first jumps to its end (and OnComplete runs). OnKill runs.
  // A tween inside a sequence is driven by its sequence and is not killed on its own.
  void Kill(bool complete = false) const;
  // Jumps to the end now (OnComplete; then it is freed unless auto-kill is off).
  void Complete() const;

  bool valid() const { return static_cast<bool>(status_); }
  // Running (or waiting in a sequence): neither killed nor freed.
  bool IsActive() const;
  bool IsComplete() const { return status_ && status_->complete; }
  bool IsKilled() const { return status_ && status_->killed; }
  float Elapsed() const;
  // Resumes the awaiting routine once the tween has completed or has been killed.
  Wait::Awaiter WaitForCompletion() const;
  Wait::Awaiter WaitForKill() const;

  // The running tween; null once it has gone.
  std::shared_ptr<TweenCore> core() const { return core_.lock(); }

 private:
  template <class Apply>
  Tween& Change(Apply&& apply) {
    if (auto core = core_.lock()) apply(*core);
    return *this;
  }

  std::weak_ptr<TweenCore> core_;
  std::shared_ptr<TweenStatus> status_;
};

}  // namespace engine::tween
