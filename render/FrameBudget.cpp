#include "render/FrameBudget.h"

#include <algorithm>
#include <cmath>

namespace render {
namespace {

// The slower frames must stay this far under the budget, twice running, before a finer scale is
// tried: the gap between stepping down and up keeps the scale from flickering.
constexpr double RoomToStepUp = 0.75;
constexpr int RoomyWindowsToStepUp = 2;
// A scale that proved too slow waits this many windows (2 s) before it is tried again, twice as
// long after each further failure, up to about a minute.
constexpr uint64_t FirstRetryWait = 4;
constexpr uint64_t LongestRetryWait = 128;

}  // namespace

double FrameBudget::SlowFrames() const {
  std::array<double, WindowFrames> sorted = window_;
  const size_t rank = WindowFrames * 9 / 10;
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(rank), sorted.end());
  return sorted[rank];
}

void FrameBudget::StepDown(double slow) {
  const uint64_t wait = retryWait_[level_] == 0 ? FirstRetryWait : std::min(retryWait_[level_] * 2, LongestRetryWait);
  retryWait_[level_] = wait;
  retryFrom_[level_] = windows_ + wait;
  // Far over the budget, it goes straight to the scale whose pixels would fit (the rasteriser's
  // share of a frame shrinks with them), not a step a window.
  // A finer scale on trial goes back to where it came from, which fitted.
  const float fitting = Scales[level_] * static_cast<float>(std::sqrt(budgetSeconds_ / slow));
  ++level_;
  while (!onTrial_ && level_ + 1 < Scales.size() && Scales[level_] > fitting) ++level_;
  onTrial_ = false;
  roomyWindows_ = 0;
}

void FrameBudget::StepUp() {
  --level_;
  onTrial_ = true;
  roomyWindows_ = 0;
}

void FrameBudget::WindowDone(double slow) {
  ++windows_;
  if (slow > budgetSeconds_) {
    if (level_ + 1 < Scales.size()) StepDown(slow);
    return;
  }
  onTrial_ = false;
  if (level_ == 0) return;
  if (slow > budgetSeconds_ * RoomToStepUp) {
    roomyWindows_ = 0;
    return;
  }
  if (++roomyWindows_ >= RoomyWindowsToStepUp && windows_ >= retryFrom_[level_ - 1]) StepUp();
}

void FrameBudget::Report(double workSeconds) {
  window_[filled_++] = workSeconds;
  if (filled_ < WindowFrames) return;
  filled_ = 0;
  WindowDone(SlowFrames());
}

}  // namespace render
