/*
 * Keeps a list of hooks for each frame phase and runs them in order of addition, tolerating
 * changes made by the hooks themselves. While a phase runs, removal only marks an entry, and the
 * outermost Run erases the marked ones at the end.
 */
#include "engine/core/FrameHooks.h"

#include <string>
#include <utility>

#include "engine/core/ExceptionReport.h"

namespace engine {

FrameHookId FrameHooks::Add(FramePhase phase, std::function<void()> hook) {
  const FrameHookId id = nextId_++;
  phases_[static_cast<size_t>(phase)].hooks.push_back(
      {id, std::make_shared<const std::function<void()>>(std::move(hook)), false});
  return id;
}

void FrameHooks::Remove(FrameHookId id) {
  for (Phase& phase : phases_) {
    for (size_t i = 0; i < phase.hooks.size(); ++i) {
      if (phase.hooks[i].id != id || phase.hooks[i].removed) continue;
      // Erasing now would shift later hooks under the index loop in Run, and one would be skipped.
      if (phase.runDepth > 0) {
        phase.hooks[i].removed = true;
        phase.hasRemoved = true;
      } else {
        phase.hooks.erase(phase.hooks.begin() + static_cast<std::ptrdiff_t>(i));
      }
      return;
    }
  }
}

void FrameHooks::Run(FramePhase which) {
  Phase& phase = phases_[static_cast<size_t>(which)];
  if (phase.hooks.empty()) return;
  ++phase.runDepth;
  // Fixed up front, so hooks added during this pass wait for the next one.
  const size_t count = phase.hooks.size();
  for (size_t i = 0; i < count; ++i) {
    if (phase.hooks[i].removed) continue;
    // Held by a second owner: the hook may add hooks to this phase (moving the vector) or
    // remove itself.
    const auto hook = phase.hooks[i].run;
    ExceptionReport::Guard([which] { return "frame hook (phase " + std::to_string(static_cast<int>(which)) + ")"; },
                           [&] { (*hook)(); });
  }
  // With nested runs of one phase, only the last to finish may compact the list.
  if (--phase.runDepth == 0 && phase.hasRemoved) {
    std::erase_if(phase.hooks, [](const Hook& h) { return h.removed; });
    phase.hasRemoved = false;
  }
}

size_t FrameHooks::count(FramePhase which) const {
  size_t n = 0;
  for (const Hook& h : phases_[static_cast<size_t>(which)].hooks) n += h.removed ? 0 : 1;
  return n;
}

}  // namespace engine
