/*
 * Keeps the scene look, the drawing quality and the last drawn scale as three separate
 * process-wide values, so resetting the look leaves the other two alone.
 */
#include "engine/render/RenderSettings.h"

namespace engine {

RenderSettings::Values& RenderSettings::Current() {
  static Values values;
  return values;
}

void RenderSettings::Reset() { Current() = Values{}; }

RenderSettings::Quality& RenderSettings::CurrentQuality() {
  static Quality quality;
  return quality;
}

void RenderSettings::SetLightMode(bool on) {
  Quality& quality = CurrentQuality();
  quality.resolutionScale = on ? kLightModeResolutionScale : 1.0f;
  quality.shadows = !on;
  quality.particles = !on;
}

// No flag is stored: the scale alone decides, so 0.5 reads as light mode and 1.0 does not,
// whatever shadows and particles say.
bool RenderSettings::IsLightMode() { return CurrentQuality().resolutionScale < 1.0f; }

namespace {

float& DrawnScale() {
  static float scale = 0.0f;
  return scale;
}

}  // namespace

float RenderSettings::DrawnSceneScale() { return DrawnScale(); }

void RenderSettings::SetDrawnSceneScale(float scale) { DrawnScale() = scale; }

}  // namespace engine
