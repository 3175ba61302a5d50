/*
 * Computes how many pixels one canvas unit covers.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CanvasScaler::SetMatchWidthOrHeight(float match) { match_ = std::clamp(match, 0.0f, 1.0f); }

float CanvasScaler::ScaleFactorFor(glm::vec2 screenSize) const {
  if (mode_ == ScaleMode::ConstantPixelSize) return constantScale_ > 0.0f ? constantScale_ : 1.0f;
  if (screenSize.x <= 0.0f || screenSize.y <= 0.0f || reference_.x <= 0.0f || reference_.y <= 0.0f) return 1.0f;
  // With twice the reference width and the same height, the logs are 1 and 0; a match of 0.5 gives
  // 2^0.5, about 1.41.
  const float logWidth = std::log2(screenSize.x / reference_.x);
  const float logHeight = std::log2(screenSize.y / reference_.y);
  return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

}  // namespace engine
