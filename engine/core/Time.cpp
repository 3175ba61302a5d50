/*
 * Answers the static time queries by looking up the running runtime on each call and reading its
 * clock, so nothing is cached here and a change of runtime shows at the next call. Readings pass
 * through ReadClock, which supplies the value to use when no runtime exists; the fixed and maximum
 * steps are constants of Clock and need none. Setting the scale is the one write, and it is left
 * to the clock to accept or refuse.
 */
#include "engine/core/Time.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

const Clock* CurrentClock() {
  const Runtime* runtime = Runtime::CurrentOrNull();
  return runtime ? &runtime->clock() : nullptr;
}

// Values stay double until a public accessor narrows them; the frame count bypasses this to remain
// an integer.
template <class Read>
double ReadClock(Read read, double fallback) {
  const Clock* clock = CurrentClock();
  return clock ? read(*clock) : fallback;
}

}  // namespace

float Time::deltaTime() {
  return static_cast<float>(ReadClock([](const Clock& c) { return c.deltaTime(); }, 0));
}
float Time::unscaledDeltaTime() {
  return static_cast<float>(ReadClock([](const Clock& c) { return c.unscaledDeltaTime(); }, 0));
}
// A float loses precision as it grows: beyond 131072 seconds (about 36 hours) its steps are 1/64
// s, so long timers should use timeAsDouble.
float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() {
  return ReadClock([](const Clock& c) { return c.time(); }, 0);
}
float Time::unscaledTime() { return static_cast<float>(unscaledTimeAsDouble()); }
double Time::unscaledTimeAsDouble() {
  return ReadClock([](const Clock& c) { return c.unscaledTime(); }, 0);
}
float Time::realtimeSinceStartup() {
  return static_cast<float>(ReadClock([](const Clock& c) { return c.realtimeSinceStartup(); }, 0));
}
float Time::fixedDeltaTime() { return static_cast<float>(Clock::kFixedDeltaTime); }
float Time::fixedTime() {
  return static_cast<float>(ReadClock([](const Clock& c) { return c.fixedTime(); }, 0));
}
float Time::maximumDeltaTime() { return static_cast<float>(Clock::kMaximumDeltaTime); }
float Time::timeScale() {
  return static_cast<float>(ReadClock([](const Clock& c) { return c.timeScale(); }, 1));
}

void Time::SetTimeScale(float scale) {
  Runtime* runtime = Runtime::CurrentOrNull();
  if (!runtime) {
    Log::Error("Time::SetTimeScale: no engine runtime is running");
    return;
  }
  if (!runtime->clock().SetTimeScale(scale)) {
    Log::Error("Time::SetTimeScale: refused time scale " + std::to_string(scale) + " (must be finite and >= 0)");
  }
}

int64_t Time::frameCount() {
  const Clock* clock = CurrentClock();
  return clock ? clock->frameCount() : 0;
}

}  // namespace engine
