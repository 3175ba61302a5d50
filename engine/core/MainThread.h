#pragma once

#include <functional>

namespace engine {

// Work handed from worker threads (web requests) to the game's main thread. The runtime runs
// what is pending between frames, so every callback the game sees arrives on the main thread.
class MainThread {
 public:
  static void Post(std::function<void()> work);  // thread-safe
  static void RunPending();                      // main thread only; runs what was posted so far
  static bool HasPending();
};

}  // namespace engine
