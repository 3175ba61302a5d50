#pragma once

#include "engine/tween/Ease.h"

namespace engine::tween {

// The ease curves. Every curve maps 0 to 0 and 1 to 1; back and elastic curves overshoot between.
class Easing {
 public:
  static constexpr Ease kTweenDefault = Ease::OutQuad;
  static constexpr Ease kSequenceDefault = Ease::Linear;

  // The eased progress for a progress t in [0, 1]; Unset evaluates as `fallback`.
  static float Evaluate(Ease ease, float t, Ease fallback = kTweenDefault);
};

}  // namespace engine::tween
