#pragma once

#include <cstdint>

namespace engine {

// Identifies a started routine, to stop it or ask whether it still runs. Stays safe to use after
// the routine has ended (it then reads as not running). Cheap to copy.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const;
  void Stop() const;
  bool valid() const { return generation_ != 0; }
  explicit operator bool() const { return IsRunning(); }

  friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

 private:
  friend class RoutineScheduler;
  RoutineHandle(uint32_t slot, uint32_t generation) : slot_(slot), generation_(generation) {}

  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine
