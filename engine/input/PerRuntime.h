#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"

namespace engine {

// One T per live runtime, made on first use (each test builds its own runtime, so input state
// and UI routing never leak from one to the next; a test holding two runtimes keeps two).
// T is built from the runtime (`explicit T(Runtime&)`) and may register frame hooks there; it
// must not touch the runtime in its destructor once `runtime.aliveToken()` has expired. The
// instances of runtimes that are gone are dropped on the next lookup.
template <class T>
class PerRuntime {
 public:
  // The instance of the current runtime, made when missing; null when no runtime runs.
  T* Get() {
    Runtime* runtime = Runtime::CurrentOrNull();
    if (!runtime) return nullptr;
    if (T* existing = Peek()) return existing;
    DropExpired();
    entries_.push_back({runtime, runtime->aliveToken(), nullptr});
    entries_.back().instance = std::make_unique<T>(*runtime);
    return entries_.back().instance.get();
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
