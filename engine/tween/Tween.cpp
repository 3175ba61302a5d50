/*
 * Forwards settings and control calls from a handle to its tween, which it holds only weakly,
 * beside a shared status that outlives the tween. Setters lock the core, change it and return the
 * same handle for chaining; once the tween has gone they do nothing. Killing goes through the
 * current runtime's manager, which holds the running tweens, while completing works on the core
 * directly and then kills it if auto-kill is on.
 */
#include "engine/tween/Tween.h"

#include <utility>

#include "engine/platform/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {

Tween::Tween(const std::shared_ptr<TweenCore>& core) : core_(core), status_(core ? core->status() : nullptr) {}

Tween Tween::Play(std::shared_ptr<TweenCore> core) {
  // The handle is made first because core is moved away below. With no manager, core is dropped on
  // return, and unless the caller also holds it the handle is inactive from the start.
  Tween handle(core);
  if (TweenManager* manager = TweenManager::ForCurrentRuntime()) manager->Add(std::move(core));
  return handle;
}

Tween& Tween::SetEase(Ease ease) {
  return Change([&](TweenCore& core) { core.SetEase(ease); });
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  return Change([&](TweenCore& core) { core.SetLoops(loops, type); });
}
Tween& Tween::SetDelay(float seconds) {
  return Change([&](TweenCore& core) { core.SetDelay(seconds); });
}
Tween& Tween::SetUpdate(bool unscaledTime) {
  return Change([&](TweenCore& core) { core.SetUnscaled(unscaledTime); });
}
Tween& Tween::SetAutoKill(bool autoKill) {
  return Change([&](TweenCore& core) { core.SetAutoKill(autoKill); });
}
Tween& Tween::SetTarget(const Object* target) {
  return Change([&](TweenCore& core) { core.SetTarget(target); });
}
Tween& Tween::OnStart(std::function<void()> callback) {
  return Change([&](TweenCore& core) { core.onStart = std::move(callback); });
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
  return Change([&](TweenCore& core) { core.onUpdate = std::move(callback); });
}
Tween& Tween::OnStepComplete(std::function<void()> callback) {
  return Change([&](TweenCore& core) { core.onStepComplete = std::move(callback); });
}
Tween& Tween::OnComplete(std::function<void()> callback) {
  return Change([&](TweenCore& core) { core.onComplete = std::move(callback); });
}
Tween& Tween::OnKill(std::function<void()> callback) {
  return Change([&](TweenCore& core) { core.onKill = std::move(callback); });
}

Tween& Tween::SetLookAt(float lookAhead) {
  if (auto core = core_.lock(); core && !core->SetLookAhead(lookAhead)) {
    Log::Warning("Tween: SetLookAt only turns path tweens; ignored");
  }
  return *this;
}

void Tween::Kill(bool complete) const {
  auto core = core_.lock();
  if (!core || core->isKilled()) return;
  if (core->isNested()) {
    Log::Warning("Tween: a tween inside a sequence is driven by its sequence; kill the sequence instead");
    return;
  }
  if (TweenManager* manager = TweenManager::ForCurrentRuntime()) manager->Kill(core.get(), complete);
}

void Tween::Complete() const {
  auto core = core_.lock();
  if (!core || core->isKilled() || core->isNested()) return;
  if (core->TargetDestroyed()) {
    Kill(false);  // nothing left to move to its end
    return;
  }
  core->Complete();
  // A callback run by Complete may already have killed the tween; Kill checks for that and then
  // does nothing.
  if (core->autoKill()) Kill(false);
}

// A completed tween with auto-kill off still counts as active.
bool Tween::IsActive() const { return status_ && !status_->killed && !core_.expired(); }

float Tween::Elapsed() const {
  auto core = core_.lock();
  return core ? core->elapsed() : 0.0f;
}

Wait::Awaiter Tween::WaitForCompletion() const {
  // The weak copy lets the tween be freed while a routine waits. An empty handle ends the wait at
  // once, and expired() ends it for a tween freed without being killed.
  return Wait::Until(
      [core = core_, status = status_] { return !status || status->complete || status->killed || core.expired(); });
}

Wait::Awaiter Tween::WaitForKill() const {
  // Completion alone does not end this wait: with auto-kill off it lasts until the tween is killed
  // or freed.
  return Wait::Until([core = core_, status = status_] { return !status || status->killed || core.expired(); });
}

}  // namespace engine::tween
