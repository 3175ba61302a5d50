/*
 * Keeps the list of tweens that run on their own and advances them once per frame from a
 * late-update hook. Each pass works on a copy of the list, because callbacks may add or kill
 * tweens while it runs. Kill and KillAll take tweens off the list first and then pass them to
 * Finish, which completes them if asked, marks them killed and runs OnKill. Exceptions are caught
 * around these steps, so one failing tween does not stop the others.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/ExceptionReport.h"
#include "engine/core/PerRuntime.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/tween/TweenCore.h"

namespace engine::tween {
namespace {

// A runtime that has ended took its frame hooks with it; its manager and tweens go too.
PerRuntime<TweenManager>& Managers() {
  static PerRuntime<TweenManager> managers;
  return managers;
}

}  // namespace

TweenManager* TweenManager::ForCurrentRuntime() {
  TweenManager* manager = Managers().Get();
  if (!manager) Log::Error("Tween: no engine runtime is running; the tween does not play");
  return manager;
}

TweenManager::TweenManager(Runtime& runtime) : runtime_(runtime) {
  // The hook keeps a plain pointer to this manager, so the manager must stay at its address for as
  // long as the runtime can run frames.
  hook_ = runtime_.AddFrameHook(FramePhase::LateUpdate, [this] { Update(); });
}

TweenManager::~TweenManager() = default;  // made and dropped only once the runtime has gone

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
  if (!tween) return;
  // Update skips a tween stamped with the current frame: one added in frame 12 is first advanced
  // in frame 13. The value -1 stands for one made between frames.
  tween->creationFrame = runtime_.inFrame() ? runtime_.clock().frameCount() : -1;
  tweens_.push_back(std::move(tween));
}

void TweenManager::Release(const TweenCore* tween) {
  // Neither flags nor callbacks are touched, so the tween can go on running under its new owner.
  std::erase_if(tweens_, [tween](const std::shared_ptr<TweenCore>& held) { return held.get() == tween; });
}

bool TweenManager::Kill(const TweenCore* tween, bool complete) {
  const auto found = std::find_if(tweens_.begin(), tweens_.end(),
                                  [tween](const std::shared_ptr<TweenCore>& held) { return held.get() == tween; });
  if (found == tweens_.end()) return false;
  // The copy keeps the tween alive after the erase. Erasing before Finish means a callback that
  // kills the same tween again finds nothing, so OnKill runs once.
  const std::shared_ptr<TweenCore> held = *found;
  tweens_.erase(found);
  Finish(held, complete);
  return true;
}

int TweenManager::KillTweensOf(const void* target, bool complete) {
  // Null would otherwise match every tween that has no target.
  if (!target) return 0;
  // Collected first, since Kill and the callbacks it runs change tweens_.
  std::vector<std::shared_ptr<TweenCore>> matching;
  for (const auto& tween : tweens_) {
    if (tween->targetId() == target) matching.push_back(tween);
  }
  for (const auto& tween : matching) Kill(tween.get(), complete);
  return static_cast<int>(matching.size());
}

void TweenManager::KillAll(bool complete) {
  // The list is emptied before callbacks run, so tweens they add go into the new list and are not
  // killed here.
  const auto all = std::exchange(tweens_, {});
  for (const auto& tween : all) Finish(tween, complete);
}

size_t TweenManager::activeCount() const { return tweens_.size(); }

void TweenManager::Finish(const std::shared_ptr<TweenCore>& tween, bool complete) {
  if (tween->isKilled()) return;
  ExceptionReport::Guard("tween", [&] {
    if (complete && !tween->TargetDestroyed()) tween->Complete();
  });
  // Set before OnKill runs, so the callback already sees the tween as killed.
  tween->MarkKilled();
  if (tween->onKill) {
    const auto onKill = tween->onKill;
    ExceptionReport::Guard("tween OnKill", [&] { onKill(); });
  }
}

void TweenManager::Update() {
  const auto& clock = runtime_.clock();
  const int64_t frame = clock.frameCount();
  const auto scaled = static_cast<float>(clock.deltaTime());
  const auto unscaled = static_cast<float>(clock.unscaledDeltaTime());
  // Tweens made or killed by callbacks during this pass take effect from the next one.
  updating_ = tweens_;
  for (const std::shared_ptr<TweenCore>& tween : updating_) {
    // A tween killed earlier in this pass is still in the copy and must be skipped.
    if (tween->isKilled() || tween->creationFrame == frame) continue;
    // Checked before Advance, so that no setter runs on a destroyed target.
    if (tween->TargetDestroyed()) {
      Kill(tween.get(), false);
      continue;
    }
    const bool ok =
        ExceptionReport::Guard("tween update", [&] { tween->Advance(tween->unscaled() ? unscaled : scaled); });
    // A tween whose callback threw would throw every frame: it stops.
    if (!ok || (tween->isComplete() && tween->autoKill())) Kill(tween.get(), false);
  }
  // Drops the copy's references, which frees killed tweens that nobody else holds.
  updating_.clear();
}

}  // namespace engine::tween
