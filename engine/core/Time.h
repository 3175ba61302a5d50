#pragma once

#include <cstdint>

namespace engine {

// The current runtime's clocks (see Clock.h). With no runtime, times read 0 and the scale 1.
// Inside FixedUpdate, deltaTime is the fixed step (0.02 s) and time the fixed-step time.
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static double timeAsDouble();
  static float unscaledTime();
  static double unscaledTimeAsDouble();
  static float realtimeSinceStartup();
  static float fixedDeltaTime();
  static float fixedTime();
  static float maximumDeltaTime();
  static float timeScale();
  // A negative or non-finite scale is refused with an error in the log.
  static void SetTimeScale(float scale);
  static int64_t frameCount();
};

}  // namespace engine
