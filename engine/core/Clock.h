#pragma once

#include <cstdint>

namespace engine {

// The runtime's clocks for one frame. Game time is scaled by timeScale and clamped after a slow
// frame; unscaled time follows the frame length given to Step; real time follows the wall clock
// when a front-end feeds it (headless it advances with each Step, so nothing ever sleeps).
class Clock {
 public:
  static constexpr double kFixedDeltaTime = 0.02;
  static constexpr double kMaximumDeltaTime = 1.0 / 3.0;

  // Advances all clocks for a new frame and banks game time for fixed steps.
  void BeginFrame(double frameSeconds, double realSeconds);
  // How many fixed steps this frame runs (the bank minus what is left for the next frame).
  int TakeFixedSteps();
  void BeginFixedStep();
  void EndFixedStep();

  // Rejects negative and non-finite values (returns false, keeps the old scale).
  bool SetTimeScale(double scale);

  double deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
  double unscaledDeltaTime() const { return unscaledDeltaTime_; }
  double time() const { return inFixedStep_ ? fixedTime_ : time_; }
  // Game time of the frame, also inside fixed steps; what waits and delayed calls count in.
  double frameTime() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  double realtimeSinceStartup() const { return realtime_; }
  double fixedTime() const { return fixedTime_; }
  double timeScale() const { return timeScale_; }
  int64_t frameCount() const { return frameCount_; }
  bool inFixedStep() const { return inFixedStep_; }

 private:
  double deltaTime_ = 0;
  double unscaledDeltaTime_ = 0;
  double time_ = 0;
  double unscaledTime_ = 0;
  double realtime_ = 0;
  double fixedTime_ = 0;
  double fixedBank_ = 0;
  double timeScale_ = 1;
  int64_t frameCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace engine
