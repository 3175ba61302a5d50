/*
 * Suspends an awaiting routine by parking it with the scheduler that is running it; the condition
 * is moved into that call, so an awaiter serves a single wait.
 */
#include "engine/routine/Wait.h"

#include "engine/platform/Log.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

bool Wait::Awaiter::await_suspend(coro::coroutine_handle<> routine) {
  RoutineScheduler* scheduler = RoutineScheduler::Running();
  if (!scheduler) {
    Log::Error("A routine waited without being started by the runtime; it goes on without waiting");
    return false;
  }
  scheduler->Park(routine, kind, seconds, std::move(condition));
  return true;
}

}  // namespace engine
