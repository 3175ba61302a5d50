/*
 * Runs a stored callback at most once through a state block that copies share, and hands such a
 * copy to a component or group that should end it.
 */
#include "engine/reactive/Disposable.h"

#include <utility>

#include "engine/core/Component.h"
#include "engine/platform/Log.h"
#include "engine/reactive/CompositeDisposable.h"

namespace engine {

Disposable::Disposable(std::function<void()> dispose) : state_(std::make_shared<State>()) {
  state_->dispose = std::move(dispose);
}

void Disposable::Dispose() const {
  if (!state_ || state_->disposed) return;
  // Marked and emptied before the call, so a callback that disposes again returns at the check
  // above.
  state_->disposed = true;
  auto dispose = std::move(state_->dispose);
  state_->dispose = nullptr;
  if (dispose) dispose();
}

bool Disposable::IsDisposed() const { return !state_ || state_->disposed; }

const Disposable& Disposable::AddTo(Component* owner) const {
  if (!owner) {
    Log::Error("AddTo: no owner given; the subscription stays until disposed by hand");
    return *this;
  }
  // The captured copy keeps the state alive after the caller drops its own.
  Disposable copy = *this;
  owner->AddDestroyAction([copy] { copy.Dispose(); });
  return *this;
}

const Disposable& Disposable::AddTo(CompositeDisposable& group) const {
  group.Add(*this);
  return *this;
}

}  // namespace engine
