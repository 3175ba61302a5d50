#pragma once

#include <functional>

#include "engine/tween/TweenCore.h"

namespace engine::tween {

// A single tween: on its first update it captures where it starts from (`startup`), then each
// update hands the eased progress (0 at the start, 1 at the end; back and elastic eases overshoot)
// to `apply`. The ease defaults to out quad.
class Tweener : public TweenCore {
 public:
  using StartupFunction = std::function<void()>;
  using ApplyFunction = std::function<void(float easedProgress)>;

  Tweener(float duration, StartupFunction startup, ApplyFunction apply);

  float Duration() const override { return duration_; }

 protected:
  void Startup() override;
  void ApplyLoop(int loop, float playTime) override;

 private:
  float duration_;
  StartupFunction startup_;
  ApplyFunction apply_;
};

}  // namespace engine::tween
