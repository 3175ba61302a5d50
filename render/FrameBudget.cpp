#include "render/FrameBudget.h"

#include <algorithm>

namespace render {
namespace {

// A finer scale is tried only when the frames, grown by the extra pixels, would stay this far
// under the budget: the gap between stepping down and up keeps the scale from flickering.
constexpr double RoomToStepUp = 0.75;
constexpr int RoomyWindowsToStepUp = 2;

}  // namespace

double FrameBudget::SlowFrames() const {
  std::array<double, WindowFrames> sorted = window_;
  const size_t rank = WindowFrames * 9 / 10;
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(rank), sorted.end());
  return sorted[rank];
}

void FrameBudget::Move(size_t level) {
  level_ = level;
  roomyWindows_ = 0;
}

void FrameBudget::Report(double workSeconds) {
  window_[filled_++] = workSeconds;
  if (filled_ < WindowFrames) return;
  filled_ = 0;
  const double slow = SlowFrames();
  if (slow > budgetSeconds_) {
    if (level_ + 1 < Scales.size()) Move(level_ + 1);
    return;
  }
  if (level_ == 0) return;
  // The rasteriser's share of a frame grows with the pixels; taking all of it as growing is
  // on the safe side.
  const double finer = Scales[level_ - 1] / Scales[level_];
  if (slow * finer * finer > budgetSeconds_ * RoomToStepUp) {
    roomyWindows_ = 0;
    return;
  }
  if (++roomyWindows_ >= RoomyWindowsToStepUp) Move(level_ - 1);
}

}  // namespace render
