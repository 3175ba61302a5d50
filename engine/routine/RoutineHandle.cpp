/*
 * Forwards to the current runtime's scheduler; without a runtime, a handle reads as not running
 * and Stop does nothing.
 */
#include "engine/routine/RoutineHandle.h"

#include "engine/core/Runtime.h"

namespace engine {

bool RoutineHandle::IsRunning() const {
  const Runtime* runtime = Runtime::CurrentOrNull();
  return runtime && runtime->routines().IsRunning(*this);
}

void RoutineHandle::Stop() const {
  if (Runtime* runtime = Runtime::CurrentOrNull()) runtime->routines().Stop(*this);
}

}  // namespace engine
