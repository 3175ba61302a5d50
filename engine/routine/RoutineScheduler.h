#pragma once

#include <cstdint>
#include <functional>
#include <vector>
#include "engine/routine/Coroutine.h"

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/routine/Wait.h"

namespace engine {

class Clock;
class Component;

// Runs the routines of one runtime. Each started routine has a slot; a waiting routine sits in a
// flat list of (slot, generation) pairs that is walked once a frame, so resuming thousands of
// routines costs no allocation. Stopping a routine retires its slot generation, which turns
// its list entries stale. Main thread only.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Clock& clock);
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine at once up to its first wait. The owner (may be null) stops it when it
  // is destroyed or deactivated.
  RoutineHandle Start(Routine routine, Component* owner);
  void Stop(const RoutineHandle& handle);
  bool IsRunning(const RoutineHandle& handle) const;
  void StopAll();
  size_t runningCount() const { return slots_.size() - freeSlots_.size(); }

  // Frame step 5: next-frame, seconds and condition waits that are due.
  void ResumeFrameWaits();
  // Frame step 8: end-of-frame waits.
  void ResumeEndOfFrameWaits();

  // The scheduler whose routine is executing right now (for Wait), or null.
  static RoutineScheduler* Running();
  void Park(coro::coroutine_handle<> resumePoint, Wait::Kind kind, double seconds, std::function<bool()> condition);

 private:
  struct Slot {
    Routine routine;
    Component* owner = nullptr;
    coro::coroutine_handle<> resumePoint;
    std::function<bool()> condition;
    double dueTime = 0;
    int64_t waitFrame = 0;
    uint32_t generation = 1;
    Wait::Kind kind = Wait::Kind::None;
    bool inUse = false;
    bool running = false;
    bool stopRequested = false;
  };
  struct Entry {
    uint32_t slot;
    uint32_t generation;
  };

  uint32_t AllocateSlot();
  void Resume(uint32_t slot);
  void AfterStep(uint32_t slot);
  void Release(uint32_t slot);
  bool IsCurrent(const Entry& entry) const;
  bool IsDue(uint32_t slot);
  void ResumeList(std::vector<Entry>& waiting, std::vector<Entry>& scratch, bool checkDue);
  void ReportFailure(uint32_t slot, const std::exception_ptr& error);

  const Clock& clock_;
  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  std::vector<Entry> frameWaits_;
  std::vector<Entry> endOfFrameWaits_;
  std::vector<Entry> scratch_;
  std::vector<uint32_t> runningStack_;
};

}  // namespace engine
