#include "engine/core/Clock.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Sums of 1/60 s frames drift by a few ulps; without this a wait of 0.1 s at 60 frames a second
// would sometimes need a seventh frame.
constexpr double kTimeEpsilon = 1e-9;

double SanitizeSeconds(double seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0; }

}  // namespace

void Clock::BeginFrame(double frameSeconds, double realSeconds) {
  frameSeconds = SanitizeSeconds(frameSeconds);
  ++frameCount_;
  unscaledDeltaTime_ = frameSeconds;
  unscaledTime_ += frameSeconds;
  realtime_ += SanitizeSeconds(realSeconds);
  // Clamping the frame also bounds how many fixed steps a slow frame may run.
  deltaTime_ = std::min(frameSeconds, kMaximumDeltaTime) * timeScale_;
  time_ += deltaTime_;
  fixedBank_ += deltaTime_;
}

int Clock::TakeFixedSteps() {
  int steps = 0;
  while (fixedBank_ + kTimeEpsilon >= kFixedDeltaTime) {
    fixedBank_ -= kFixedDeltaTime;
    ++steps;
  }
  fixedBank_ = std::max(fixedBank_, 0.0);
  return steps;
}

void Clock::BeginFixedStep() {
  fixedTime_ += kFixedDeltaTime;
  inFixedStep_ = true;
}

void Clock::EndFixedStep() { inFixedStep_ = false; }

bool Clock::SetTimeScale(double scale) {
  if (!std::isfinite(scale) || scale < 0) return false;
  timeScale_ = scale;
  return true;
}

}  // namespace engine
