#pragma once

#include <future>
#include <type_traits>
#include <utility>

namespace engine {

// Work that may run beside the caller (a key derivation, a copy of the progress written to
// disk). Where the platform has threads it runs on one of its own; where it has none (the
// browser build without shared memory) it runs at once on the caller's thread, so no caller
// ever waits for a thread that cannot start. Either way the future holds its result or its
// exception.
class BackgroundWork {
 public:
  // Whether work can run on a thread of its own here; where not, a worker's job runs on the
  // caller's thread when it is asked for.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  static constexpr bool kHasThreads = false;
#else
  static constexpr bool kHasThreads = true;
#endif

  template <typename Work>
  static std::future<std::invoke_result_t<std::decay_t<Work>>> Start(Work&& work) {
    if constexpr (!kHasThreads) {
      std::packaged_task<std::invoke_result_t<std::decay_t<Work>>()> task(std::forward<Work>(work));
      auto result = task.get_future();
      task();
      return result;
    } else {
      return std::async(std::launch::async, std::forward<Work>(work));
    }
  }
};

}  // namespace engine
