/*
 * Runs coroutines across frames in reusable slots. Starting a routine runs it at once to its first
 * suspension, where a wait parks it by recording the resume point and queueing the slot. Each
 * frame pass swaps out a queue, resumes the entries that are due and requeues the rest. A slot's
 * generation rises when its routine ends, so old handles and queue entries stop matching. Game
 * code run from here can start routines and move the slots, so a reference to a slot must not be
 * used after it.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/ExceptionReport.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Absorbs rounding in summed frame times: a wait due at 0.3 resumes when the clock reads
// 0.2999999999 instead of one frame later.
constexpr double kTimeEpsilon = 1e-9;
RoutineScheduler* runningScheduler = nullptr;

}  // namespace

RoutineScheduler::RoutineScheduler(const Clock& clock) : clock_(clock) {}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineScheduler* RoutineScheduler::Running() { return runningScheduler; }

uint32_t RoutineScheduler::AllocateSlot() {
  if (!freeSlots_.empty()) {
    const uint32_t slot = freeSlots_.back();
    freeSlots_.pop_back();
    return slot;
  }
  slots_.emplace_back();
  return static_cast<uint32_t>(slots_.size() - 1);
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
  // The empty handle has generation 0 and reads as not running.
  if (!routine.valid() || routine.done()) return {};
  const uint32_t slot = AllocateSlot();
  Slot& s = slots_[slot];
  s.routine = std::move(routine);
  s.owner = owner;
  s.inUse = true;
  s.resumePoint = s.routine.handle();
  const RoutineHandle handle(slot, s.generation);
  // Listed before the first step, because a routine that ends within it is taken off again by
  // Release.
  if (owner) owner->routines_.push_back(handle);
  Resume(slot);
  return handle;
}

bool RoutineScheduler::IsRunning(const RoutineHandle& handle) const {
  if (!handle.valid() || handle.slot_ >= slots_.size()) return false;
  const Slot& s = slots_[handle.slot_];
  return s.inUse && s.generation == handle.generation_ && !s.stopRequested;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  if (!IsRunning(handle)) return;
  Slot& s = slots_[handle.slot_];
  if (s.running) {
    // The routine stopped itself (or its object); its frame cannot be destroyed while it
    // executes, so it ends when it next suspends.
    s.stopRequested = true;
    return;
  }
  Release(handle.slot_);
}

void RoutineScheduler::StopAll() {
  // The size is read on each pass, since destroying a frame can start routines and add slots.
  for (uint32_t slot = 0; slot < slots_.size(); ++slot) {
    if (slots_[slot].inUse) Stop(RoutineHandle(slot, slots_[slot].generation));
  }
}

void RoutineScheduler::Park(coro::coroutine_handle<> resumePoint, Wait::Kind kind, double seconds,
                            std::function<bool()> condition) {
  if (runningStack_.empty()) return;
  const uint32_t slot = runningStack_.back();
  Slot& s = slots_[slot];
  s.resumePoint = resumePoint;
  s.kind = kind;
  // IsDue refuses this same frame, so even a wait of zero seconds lasts until the next one.
  s.waitFrame = clock_.frameCount();
  s.condition = std::move(condition);
  if (kind == Wait::Kind::Seconds) s.dueTime = clock_.frameTime() + seconds;
  if (kind == Wait::Kind::SecondsRealtime) s.dueTime = clock_.unscaledTime() + seconds;
  // AfterStep is about to release the slot, so it is not queued.
  if (s.stopRequested) return;
  auto& list = kind == Wait::Kind::EndOfFrame ? endOfFrameWaits_ : frameWaits_;
  list.push_back({slot, s.generation});
}

void RoutineScheduler::Resume(uint32_t slot) {
  coro::coroutine_handle<> resumePoint = std::exchange(slots_[slot].resumePoint, {});
  // Cleared so that AfterStep can tell whether the step parked itself again.
  slots_[slot].kind = Wait::Kind::None;
  slots_[slot].condition = nullptr;
  slots_[slot].running = true;
  runningStack_.push_back(slot);
  // Restored afterwards because a routine may start another, whose first step runs nested inside
  // this one.
  RoutineScheduler* const previous = std::exchange(runningScheduler, this);
  resumePoint.resume();  // exceptions are caught by the coroutine's promise
  runningScheduler = previous;
  runningStack_.pop_back();
  slots_[slot].running = false;
  AfterStep(slot);
}

void RoutineScheduler::AfterStep(uint32_t slot) {
  Slot& s = slots_[slot];
  if (s.routine.done()) {
    // Reported before Release, which clears the owner and destroys the frame holding the
    // exception.
    if (s.routine.exception()) ReportFailure(slot, s.routine.exception());
    Release(slot);
  } else if (s.stopRequested) {
    Release(slot);
  } else if (s.kind == Wait::Kind::None) {
    Log::Error("A routine suspended on something other than an engine wait; it was stopped");
    Release(slot);
  }
}

void RoutineScheduler::ReportFailure(uint32_t slot, const std::exception_ptr& error) {
  const Component* owner = slots_[slot].owner;
  const std::string where = owner ? owner->Describe("routine") : std::string("routine");
  ExceptionReport::Write(where, error);
}

void RoutineScheduler::Release(uint32_t slot) {
  Slot& s = slots_[slot];
  Routine finished = std::move(s.routine);
  Component* owner = std::exchange(s.owner, nullptr);
  // Taken before the generation rises, as the owner's list holds the old value: slot 3 at
  // generation 5 is erased as 3/5 while the slot moves on to 6.
  const RoutineHandle handle(slot, s.generation);
  s.resumePoint = {};
  s.condition = nullptr;
  s.kind = Wait::Kind::None;
  s.inUse = false;
  s.stopRequested = false;
  ++s.generation;
  freeSlots_.push_back(slot);
  if (owner) std::erase(owner->routines_, handle);
  // Destroying the frame runs the routine's destructors last, when the bookkeeping is consistent
  // again (they may start or stop other routines).
  finished = Routine();
}

bool RoutineScheduler::IsCurrent(const Entry& entry) const {
  const Slot& s = slots_[entry.slot];
  return s.inUse && s.generation == entry.generation && !s.stopRequested;
}

bool RoutineScheduler::IsDue(uint32_t slot) {
  Slot& s = slots_[slot];
  if (s.waitFrame >= clock_.frameCount()) return false;
  switch (s.kind) {
    case Wait::Kind::NextFrame:
    case Wait::Kind::EndOfFrame: return true;
    case Wait::Kind::Seconds: return clock_.frameTime() + kTimeEpsilon >= s.dueTime;
    case Wait::Kind::SecondsRealtime: return clock_.unscaledTime() + kTimeEpsilon >= s.dueTime;
    case Wait::Kind::Until:
    case Wait::Kind::While: {
      const bool until = s.kind == Wait::Kind::Until;
      const uint32_t generation = s.generation;
      // The condition is game code: it may start routines (moving slots_), so no reference to the
      // slot is kept across the call.
      std::function<bool()> condition = std::move(s.condition);
      bool holds = false;
      const bool ok = ExceptionReport::Guard(
          [&] {
            const Component* owner = slots_[slot].owner;
            return owner ? owner->Describe("routine wait condition") : std::string("routine wait condition");
          },
          [&] { holds = condition && condition(); });
      if (!ok) {
        // A condition that fails ends its routine, rather than failing again every frame.
        Release(slot);
        return false;
      }
      // The condition may have stopped its own routine, and the slot may already serve another
      // one.
      if (!slots_[slot].inUse || slots_[slot].generation != generation) return false;
      slots_[slot].condition = std::move(condition);
      return until ? holds : !holds;
    }
    case Wait::Kind::None: return false;
  }
  return false;
}

void RoutineScheduler::ResumeList(std::vector<Entry>& waiting, std::vector<Entry>& scratch, bool checkDue) {
  scratch.clear();
  // Waits added during the pass land in the emptied list, so they are not visited until the next
  // pass.
  scratch.swap(waiting);
  for (const Entry& entry : scratch) {
    if (!IsCurrent(entry)) continue;
    const bool due = !checkDue || IsDue(entry.slot);
    // Checked again because IsDue may have released the slot through its condition.
    if (!IsCurrent(entry)) continue;
    if (due) {
      Resume(entry.slot);
    } else {
      waiting.push_back(entry);
    }
  }
  scratch.clear();
}

void RoutineScheduler::ResumeFrameWaits() { ResumeList(frameWaits_, scratch_, true); }

void RoutineScheduler::ResumeEndOfFrameWaits() {
  // The list is swapped out first, so a routine that waits for the end of the frame again from
  // here resumes at the next frame's end.
  ResumeList(endOfFrameWaits_, scratch_, false);
}

}  // namespace engine
