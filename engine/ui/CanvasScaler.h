#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {

// Sizes a canvas's units to the screen. With ScaleWithScreenSize the canvas is laid out for
// `referenceResolution` (640 x 1136) and scaled to the screen, matching its width
// (matchWidthOrHeight 0), its height (1) or a blend in between (the blend is taken in log
// space, so 0.5 keeps the area's scale); ConstantPixelSize uses `scaleFactor` as it is.
class CanvasScaler final : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  static constexpr glm::vec2 DefaultReferenceResolution{640.0f, 1136.0f};

  CanvasScaler() { SkipFrameCallbacks(); }

  ScaleMode uiScaleMode() const { return mode_; }
  void SetUiScaleMode(ScaleMode mode) { mode_ = mode; }
  const glm::vec2& referenceResolution() const { return reference_; }
  void SetReferenceResolution(glm::vec2 reference) { reference_ = reference; }
  float matchWidthOrHeight() const { return match_; }
  // Clamped to 0..1.
  void SetMatchWidthOrHeight(float match);
  float scaleFactor() const { return constantScale_; }
  void SetScaleFactor(float scale) { constantScale_ = scale; }

  // Pixels per canvas unit on a screen of that size; 1 for a degenerate size or reference.
  float ScaleFactorFor(glm::vec2 screenSize) const;

 private:
  ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
  glm::vec2 reference_ = DefaultReferenceResolution;
  float match_ = 0.0f;
  float constantScale_ = 1.0f;
};

}  // namespace engine
