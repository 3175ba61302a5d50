#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Points of the frame where other engine modules plug in (see Runtime.h for the whole order).
enum class FramePhase {
  BeginFrame,        // after the clocks advanced, before the fixed steps
  EveryFixedUpdate,  // each fixed step, after every FixedUpdate (fixed-step streams)
  AfterFixedUpdate,  // each fixed step, after the fixed-step streams: the physics step
  InputUpdate,       // after the fixed steps, before Start/Update: pointer, keys, actions
  EveryUpdate,       // after every Update (per-frame streams)
  AfterRoutines,     // after routines and delayed calls resumed (timers, intervals)
  LateUpdate,        // after every LateUpdate: tweens
  Draw,              // the front-end draws
  EndOfFrame,        // after the end-of-frame routines, before deferred destruction
  Count
};

using FrameHookId = uint64_t;

// Hooks per phase, run in the order they were added. A hook added while its phase runs first
// runs the next time; one removed while its phase runs is skipped from then on.
class FrameHooks {
 public:
  FrameHookId Add(FramePhase phase, std::function<void()> hook);
  void Remove(FrameHookId id);
  void Run(FramePhase phase);
  size_t count(FramePhase phase) const;

 private:
  struct Hook {
    FrameHookId id;
    std::shared_ptr<const std::function<void()>> run;
    bool removed;
  };
  struct Phase {
    std::vector<Hook> hooks;
    int runDepth = 0;
    bool hasRemoved = false;
  };

  std::array<Phase, static_cast<size_t>(FramePhase::Count)> phases_;
  FrameHookId nextId_ = 1;
};

}  // namespace engine
