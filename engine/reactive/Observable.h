#pragma once

#include <cstdint>

#include "engine/reactive/IObservable.h"

namespace engine {

// Streams driven by the current runtime's frame (see Runtime.h for where each one emits):
//   EveryUpdate()        once a frame after every Update: 0, 1, 2, ...
//   EveryFixedUpdate()   once per fixed step after every FixedUpdate, before physics
//   Timer(s)             once, s seconds of game time after subscribing (from the end of that
//                        frame), then completes; frozen while the time scale is 0
//   Interval(s)          every s seconds of game time: 0, 1, 2, ... (at most once a frame)
// Timer and Interval emit after the frame's routines. Pass ignoreTimeScale to count unscaled
// time instead. Subscribing without a running runtime logs an error and emits nothing.
class Observable {
 public:
  static IObservable<int64_t> EveryUpdate();
  static IObservable<int64_t> EveryFixedUpdate();
  static IObservable<int64_t> Timer(double seconds, bool ignoreTimeScale = false);
  static IObservable<int64_t> Interval(double seconds, bool ignoreTimeScale = false);
};

}  // namespace engine
