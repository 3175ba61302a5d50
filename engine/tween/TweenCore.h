#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"

namespace engine {
class Object;
}

namespace engine::tween {

class SequenceCore;

enum class LoopType {
  Restart,  // every loop plays from the start again
  Yoyo,     // loops play forward and backward in turn
};

// What a handle can still learn after the tween itself has been freed.
struct TweenStatus {
  bool started = false;
  bool complete = false;
  bool killed = false;
};

// The clock of one tween or sequence: delay, loops, ease, callbacks and the target whose
// destruction stops it. Subclasses say what a position on the timeline means (ApplyLoop).
// Owned by the tween manager while it runs on its own, by its sequence once nested.
class TweenCore {
 public:
  static constexpr int kEndless = -1;

  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // ---- settings (before it starts) ----
  void SetEase(Ease ease) { ease_ = ease; }
  Ease ease() const { return ease_; }
  void SetLoops(int loops, LoopType type);
  int loops() const { return loops_; }
  LoopType loopType() const { return loopType_; }
  void SetDelay(float seconds) { delay_ = seconds > 0 ? seconds : 0; }
  float delay() const { return delay_; }
  void SetUnscaled(bool unscaled) { unscaled_ = unscaled; }
  bool unscaled() const { return unscaled_; }
  void SetAutoKill(bool autoKill) { autoKill_ = autoKill; }
  bool autoKill() const { return autoKill_; }
  // The tween stops (without touching it) once this object has been destroyed.
  void SetTarget(const Object* target);
  const void* targetId() const { return targetId_; }
  bool TargetDestroyed() const;
  // Path tweens turn their target along the path; others refuse (false).
  virtual bool SetLookAhead(float /*lookAhead*/) { return false; }

  std::function<void()> onStart;
  std::function<void()> onUpdate;
  std::function<void()> onStepComplete;
  std::function<void()> onComplete;
  std::function<void()> onKill;

  // ---- timeline ----
  // Length of one loop, without the delay.
  virtual float Duration() const = 0;
  // Delay plus every loop; endless loops count once (how long it lasts inside a sequence).
  float FullLength() const;
  bool IsEndless() const { return loops_ == kEndless; }
  // Moves the tween forward by dt seconds of its clock (the delay first).
  void Advance(float dt);
  // Puts the tween at `time` seconds after its delay; the whole timeline may be visited in
  // either direction (sequences rewind their children this way).
  void Goto(float time);
  // Its time inside a sequence, delay included.
  void GotoNested(float time);
  // Jumps to the end value and completes (endless loops: the end of a forward loop).
  void Complete();
  void MarkKilled();

  const std::shared_ptr<TweenStatus>& status() const { return status_; }
  bool isStarted() const { return status_->started; }
  bool isComplete() const { return status_->complete; }
  bool isKilled() const { return status_->killed; }
  bool isNested() const { return nested_; }
  void MarkNested() { nested_ = true; }
  float elapsed() const { return elapsed_; }

  // The frame it was made in: a tween made during a frame starts counting at that frame's end.
  int64_t creationFrame = -1;

 protected:
  explicit TweenCore(Ease ease) : ease_(ease) {}

  // First time the tween is reached: capture the values it starts from.
  virtual void Startup() {}
  // Applies loop number `loop` at `playTime` seconds into it (already mirrored for a backward
  // yoyo loop, not yet eased).
  virtual void ApplyLoop(int loop, float playTime) = 0;

  float EasedProgress(float playTime, Ease fallback) const;

 private:
  void Fire(const std::function<void()>& callback) const;

  Ease ease_;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  float delay_ = 0;
  float delayElapsed_ = 0;
  float elapsed_ = 0;
  int lastLoop_ = 0;
  bool unscaled_ = false;
  bool autoKill_ = true;
  bool nested_ = false;
  const void* targetId_ = nullptr;
  uint32_t targetSlot_ = 0;
  uint32_t targetGeneration_ = 0;
  std::shared_ptr<TweenStatus> status_ = std::make_shared<TweenStatus>();
};

}  // namespace engine::tween
