/*
 * Holds functions until their due time and runs them once a frame reaches it. Schedule appends to
 * calls_; FireDue swaps that list into firing_, runs what is due and puts the rest back. The
 * owner's pendingInvokes_ follows its waiting calls, which lets CancelAll return early at zero.
 */
#include "engine/routine/DelayedCalls.h"

#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/ExceptionReport.h"

namespace engine {
namespace {
constexpr double kTimeEpsilon = 1e-9;
}

void DelayedCalls::Schedule(Component* owner, std::function<void()> call, double delaySeconds) {
  if (!call) return;
  if (owner) ++owner->pendingInvokes_;
  calls_.push_back({owner, std::move(call), clock_.frameTime() + delaySeconds, false});
}

void DelayedCalls::CancelAll(Component* owner) {
  if (!owner || owner->pendingInvokes_ == 0) return;
  // A firing call may cancel others while FireDue walks firing_, so entries are flagged and never
  // erased here.
  for (auto* list : {&calls_, &firing_}) {
    for (Call& c : *list) {
      if (c.owner == owner && !c.cancelled) c.cancelled = true;
    }
  }
  owner->pendingInvokes_ = 0;
}

size_t DelayedCalls::pendingCount() const {
  size_t count = 0;
  for (const Call& c : calls_) count += c.cancelled ? 0 : 1;
  return count;
}

void DelayedCalls::FireDue() {
  if (calls_.empty()) return;
  firing_.clear();
  firing_.swap(calls_);
  // The margin absorbs rounding: a due time of 0.1 + 0.2 lies just above 0.3, yet fires at frame
  // time 0.3.
  const double now = clock_.frameTime() + kTimeEpsilon;
  for (size_t i = 0; i < firing_.size(); ++i) {
    if (firing_[i].cancelled) continue;
    if (firing_[i].dueTime > now) {
      calls_.push_back(std::move(firing_[i]));
      continue;
    }
    Component* owner = firing_[i].owner;
    if (owner) --owner->pendingInvokes_;
    // Moved out first: the call may schedule or cancel others, which touches these lists.
    std::function<void()> call = std::move(firing_[i].call);
    firing_[i].cancelled = true;
    ExceptionReport::Guard([owner] { return owner ? owner->Describe("delayed call") : std::string("delayed call"); },
                           call);
  }
  firing_.clear();
}

}  // namespace engine
