#pragma once

#include <memory>

#include "engine/core/Runtime.h"

namespace engine {

// One T for the current runtime, made on first use and made anew when the runtime changes (each
// test builds its own runtime, so input state and UI routing never leak from one to the next).
// T is built from the runtime (`explicit T(Runtime&)`) and may register frame hooks there; it
// must not touch the runtime in its destructor once `runtime.aliveToken()` has expired.
template <class T>
class PerRuntime {
 public:
  // The instance of the current runtime, made when missing; null when no runtime runs.
  T* Get() {
    Runtime* runtime = Runtime::CurrentOrNull();
    if (!runtime) return nullptr;
    if (T* existing = Peek()) return existing;
    instance_.reset();
    instance_ = std::make_unique<T>(*runtime);
    runtime_ = runtime;
    alive_ = runtime->aliveToken();
    return instance_.get();
  }

  // The instance of the current runtime if it was already made, else null.
  T* Peek() const {
    Runtime* runtime = Runtime::CurrentOrNull();
    if (!runtime || !instance_ || runtime_ != runtime || alive_.expired()) return nullptr;
    return instance_.get();
  }

 private:
  std::unique_ptr<T> instance_;
  Runtime* runtime_ = nullptr;
  std::weak_ptr<const bool> alive_;
};

}  // namespace engine
