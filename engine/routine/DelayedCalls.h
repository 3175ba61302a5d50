#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Clock;
class Component;

// Calls scheduled after a delay of game time (Component::Invoke). They fire at frame step 5,
// after the routines, in the first frame whose game time has reached the due time; a call
// scheduled while the calls are firing waits for the next frame at the earliest.
class DelayedCalls {
 public:
  explicit DelayedCalls(const Clock& clock) : clock_(clock) {}

  // owner may be null: the call then lives until it fires or the runtime ends.
  void Schedule(Component* owner, std::function<void()> call, double delaySeconds);
  void CancelAll(Component* owner);
  void FireDue();
  size_t pendingCount() const;

 private:
  struct Call {
    Component* owner;
    std::function<void()> call;
    double dueTime;
    bool cancelled;
  };

  const Clock& clock_;
  std::vector<Call> calls_;
  std::vector<Call> firing_;
};

}  // namespace engine
