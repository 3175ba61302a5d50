#pragma once

#include <functional>
#include <string>

#include "engine/tween/Ease.h"

namespace engine {

class GameObject;

// A value an animator state drives over one play-through: from `from` at its start to `to` at
// its end, eased, written by `apply` into the animated object (or one of its children).
//
//   state.curves.push_back(PropertyCurve::LocalScale(0.8f, 1.0f, tween::Ease::OutBack));
struct PropertyCurve {
  using Apply = std::function<void(GameObject& animated, float value)>;

  std::string property;  // for logs and tests
  float from = 0;
  float to = 1;
  tween::Ease ease = tween::Ease::Linear;
  Apply apply;

  float ValueAt(float normalizedTime) const;

  static PropertyCurve LocalScale(float from, float to, tween::Ease ease = tween::Ease::Linear);
  // The alpha of the CanvasGroup on the animated object (the whole subtree fades).
  static PropertyCurve CanvasGroupAlpha(float from, float to, tween::Ease ease = tween::Ease::Linear);
  static PropertyCurve LocalPositionY(float from, float to, tween::Ease ease = tween::Ease::Linear);
  static PropertyCurve Custom(std::string property, float from, float to, Apply apply,
                              tween::Ease ease = tween::Ease::Linear);
};

}  // namespace engine
