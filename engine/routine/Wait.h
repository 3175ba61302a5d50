#pragma once

#include <functional>
#include <utility>
#include "engine/routine/Coroutine.h"

namespace engine {

// What a running routine can wait for (co_await inside an engine::Routine):
//   Wait::NextFrame()             the next frame, after every Update and before LateUpdate
//   Wait::Seconds(s)              s seconds of game time (scaled), counted from the end of the frame
//                                 the wait began in; never resumes while the time scale is 0
//   Wait::SecondsRealtime(s)      s seconds of unscaled time (runs on while the time scale is 0)
//   Wait::Until(pred) / While(p)  checked once a frame (same point as NextFrame) from the next frame
//   Wait::EndOfFrame()            after the frame has been drawn (this frame's end when the wait
//                                 begins before that point, else the next frame's)
// Every wait resumes on a later frame step than the one it began in, never immediately.
class Wait {
 public:
  enum class Kind { None, NextFrame, Seconds, SecondsRealtime, Until, While, EndOfFrame };

  struct Awaiter {
    Kind kind;
    double seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const noexcept { return false; }
    // Hands the routine to the scheduler that is running it; outside one it does not suspend.
    bool await_suspend(coro::coroutine_handle<> routine);
    void await_resume() const noexcept {}
  };

  static Awaiter NextFrame() { return {Kind::NextFrame, 0, {}}; }
  static Awaiter Seconds(double seconds) { return {Kind::Seconds, seconds, {}}; }
  static Awaiter SecondsRealtime(double seconds) { return {Kind::SecondsRealtime, seconds, {}}; }
  static Awaiter Until(std::function<bool()> condition) { return {Kind::Until, 0, std::move(condition)}; }
  static Awaiter While(std::function<bool()> condition) { return {Kind::While, 0, std::move(condition)}; }
  static Awaiter EndOfFrame() { return {Kind::EndOfFrame, 0, {}}; }
};

}  // namespace engine
