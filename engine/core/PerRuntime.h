#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"

namespace engine {

// One T per live runtime, made on first use (each test builds its own runtime, so input state,
// UI routing, animators and tweens never leak from one to the next; a test holding two runtimes
// keeps two). T is built from the runtime (`explicit T(Runtime&)`) and may register frame hooks
// there; it must not touch the runtime in its destructor once `runtime.aliveToken()` has
// expired. The instances of runtimes that are gone are dropped on the next lookup, so what they
// hold (a finished test's tweens, say) is freed as soon as the next runtime asks.
template <class T>
class PerRuntime {
 public:
  // The instance of the current runtime, made when missing; null when no runtime runs.
  T* Get() {
    Runtime* runtime = Runtime::CurrentOrNull();
    if (!runtime) return nullptr;
    DropExpired();
    if (T* existing = Peek()) return existing;
    // Built before it is listed, so a constructor that throws leaves no empty entry behind.
    auto instance = std::make_unique<T>(*runtime);
    T* made = instance.get();
    entries_.push_back({runtime, runtime->aliveToken(), std::move(instance)});
    return made;
  }

  // The instance of the current runtime if it was already made, else null.
  T* Peek() const {
    Runtime* runtime = Runtime::CurrentOrNull();
    if (!runtime) return nullptr;
    for (const Entry& entry : entries_) {
      if (entry.runtime == runtime && !entry.alive.expired()) return entry.instance.get();
    }
    return nullptr;
  }

 private:
  struct Entry {
    Runtime* runtime;
    std::weak_ptr<const bool> alive;
    std::unique_ptr<T> instance;
  };

  void DropExpired() {
    std::erase_if(entries_, [](const Entry& entry) { return entry.alive.expired(); });
  }

  std::vector<Entry> entries_;
};

}  // namespace engine
