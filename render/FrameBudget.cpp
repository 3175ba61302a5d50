#include "render/FrameBudget.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace render {
namespace {

// The slower frames must stay this far under the budget, twice running, before a finer scale is
// tried: the gap between stepping down and up keeps the scale from flickering.
constexpr double RoomToStepUp = 0.75;
constexpr int RoomyWindowsToStepUp = 2;
// A coarser scale must make the slower frames at least this much faster to be kept: where the
// time goes elsewhere (a software rasteriser stretching the picture, the UI) fewer pixels in the
// scene buy nothing, and the sharper picture is kept.
constexpr double NoGain = 0.9;
// A scale that proved too slow, or no faster, waits this many windows (2 s) before it is tried
// again, twice as long after each further failure, up to about a minute.
constexpr uint64_t FirstRetryWait = 4;
constexpr uint64_t LongestRetryWait = 128;

}  // namespace

double FrameBudget::SlowFrames() const {
  std::array<double, WindowFrames> sorted = window_;
  const size_t rank = WindowFrames * 9 / 10;
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(rank), sorted.end());
  return sorted[rank];
}

void FrameBudget::HoldOff(size_t level) {
  const uint64_t wait = retryWait_[level] == 0 ? FirstRetryWait : std::min(retryWait_[level] * 2, LongestRetryWait);
  retryWait_[level] = wait;
  retryFrom_[level] = windows_ + wait;
}

bool FrameBudget::MayEnter(size_t level) const { return windows_ >= retryFrom_[level]; }

std::optional<size_t> FrameBudget::CoarserToTry() const {
  for (size_t level = level_ + 1; level < Scales.size(); ++level) {
    if (MayEnter(level)) return level;
  }
  return std::nullopt;
}

void FrameBudget::StepDown(double slow) {
  // Far over the budget, it goes straight to the scale whose pixels would fit, not a step a
  // window; a finer scale on trial goes back to where it came from, which fitted.
  const bool wasOnTrial = std::exchange(onTrial_, false);
  const float fitting = Scales[level_] * static_cast<float>(std::sqrt(budgetSeconds_ / slow));
  HoldOff(level_);
  cameFrom_ = level_;
  slowBefore_ = slow;
  level_ = *CoarserToTry();
  while (!wasOnTrial && level_ + 1 < Scales.size() && Scales[level_] > fitting && MayEnter(level_ + 1)) ++level_;
  steppedDown_ = true;
  roomyWindows_ = 0;
}

void FrameBudget::StepUp() {
  --level_;
  onTrial_ = true;
  roomyWindows_ = 0;
}

void FrameBudget::Probe(double slow) {
  cameFrom_ = level_;
  slowBefore_ = slow;
  --level_;
  probing_ = true;
  roomyWindows_ = 0;
}

bool FrameBudget::UndoLastMove(double slow) {
  const bool steppedDown = std::exchange(steppedDown_, false);
  const bool probing = std::exchange(probing_, false);
  // A coarser scale that made the frames no faster, or a finer one that made them slower.
  const bool undo = (steppedDown && slow >= slowBefore_ * NoGain) || (probing && slow > slowBefore_);
  if (!undo) return false;
  // A coarser scale that did not pay says the same of every scale between it and where it came
  // from: they save fewer pixels and pay the same stretch over the window.
  for (size_t level = steppedDown ? cameFrom_ + 1 : level_; level <= level_; ++level) HoldOff(level);
  level_ = cameFrom_;
  onTrial_ = false;
  roomyWindows_ = 0;
  return true;
}

void FrameBudget::WindowDone(double slow) {
  ++windows_;
  if (UndoLastMove(slow)) return;
  if (slow > budgetSeconds_) {
    if (CoarserToTry()) {
      StepDown(slow);
    } else if (level_ > 0 && MayEnter(level_ - 1)) {
      // Over the budget with nothing coarser to help: a sharper scene that is no slower is kept.
      Probe(slow);
    }
    return;
  }
  onTrial_ = false;
  if (level_ == 0) return;
  if (slow > budgetSeconds_ * RoomToStepUp) {
    roomyWindows_ = 0;
    return;
  }
  if (++roomyWindows_ >= RoomyWindowsToStepUp && MayEnter(level_ - 1)) StepUp();
}

void FrameBudget::Report(double workSeconds) {
  window_[filled_++] = workSeconds;
  if (filled_ < WindowFrames) return;
  filled_ = 0;
  WindowDone(SlowFrames());
}

}  // namespace render
