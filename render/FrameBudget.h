#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace render {

// Picks the resolution the 3-D scene is drawn at so the frame's work stays within a budget,
// from the measured work of the last frames. It lowers the scale when the slower frames of the
// last half second went over the budget (a step, or straight to the scale that would fit when
// they were far over), goes back when the coarser scale made them no faster (where the time goes
// elsewhere, or stretching the coarser picture over the window costs what it saves, a sharper
// picture costs nothing: every scale between is held off with it, and the next step down passes
// over them), and tries the next finer scale when they stayed
// well under the budget twice running, or when nothing coarser helps (kept unless slower). A
// scale that proved too slow, or no faster, is tried again only after a wait that doubles each
// time, so the picture does not flicker.
// The UI is always drawn at the window's own resolution; light mode lowers the scene's further
// (RenderSettings::Quality::resolutionScale multiplies this one).
//
//   budget.Report(secondsOfWork);   // once a frame
//   float scale = budget.scale();   // 1: the window's resolution
class FrameBudget {
 public:
  // The most work the slower frames (the 90th percentile of a window) may take.
  static constexpr double DefaultBudgetSeconds = 0.008;
  static constexpr std::array<float, 6> Scales{1.0f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f};
  static constexpr size_t WindowFrames = 30;

  explicit FrameBudget(double budgetSeconds = DefaultBudgetSeconds) : budgetSeconds_(budgetSeconds) {}

  void Report(double workSeconds);
  float scale() const { return Scales[level_]; }
  double budgetSeconds() const { return budgetSeconds_; }

 private:
  // The 90th percentile of the window's frames.
  double SlowFrames() const;
  void WindowDone(double slow);
  void StepDown(double slow);
  void StepUp();
  // Tries the next finer scale while over the budget; kept unless it is slower.
  void Probe(double slow);
  // Goes back from the last window's move when it did not pay. True when it did.
  bool UndoLastMove(double slow);
  // The scale at `level` is not entered again for a while, longer each time.
  void HoldOff(size_t level);
  bool MayEnter(size_t level) const;
  // The finest coarser scale not held off: those that proved no faster are passed over.
  std::optional<size_t> CoarserToTry() const;

  double budgetSeconds_;
  size_t level_ = 0;
  std::array<double, WindowFrames> window_{};
  size_t filled_ = 0;
  uint64_t windows_ = 0;  // windows measured so far
  int roomyWindows_ = 0;  // windows in a row well under the budget
  bool onTrial_ = false;  // stepped up in the last window
  // Stepped down, or probed a finer scale, in the last window, from cameFrom_, whose slower
  // frames took slowBefore_.
  bool steppedDown_ = false;
  bool probing_ = false;
  size_t cameFrom_ = 0;
  double slowBefore_ = 0.0;
  // Per scale: the window from which it may be tried again, and how long it waits next time.
  std::array<uint64_t, Scales.size()> retryFrom_{};
  std::array<uint64_t, Scales.size()> retryWait_{};
};

}  // namespace render
