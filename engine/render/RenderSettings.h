#pragma once

#include "engine/render/Color.h"

namespace engine {

// Scene-wide look: the ambient light (a sky colour from above, a ground colour from below) and
// distance fog that fades far objects into the camera's background colour. Scenes set these
// when they are built; `Reset` restores the defaults.
class RenderSettings {
 public:
  struct Values {
    Color ambientSky{0.42f, 0.46f, 0.55f, 1.0f};
    Color ambientGround{0.26f, 0.24f, 0.22f, 1.0f};
    bool fog = false;
    float fogStartDistance = 30.0f;
    float fogEndDistance = 120.0f;
  };

  static Values& Current();
  static void Reset();

  // How much the front-end draws, the player's choice for slow machines; scenes leave it alone
  // and Reset does not touch it.
  struct Quality {
    // The 3-D scene is drawn at this fraction of the window's pixels and stretched to fill it;
    // the UI keeps the full resolution.
    float resolutionScale = 1.0f;
    // Blob shadows (mesh renderers marked as shadows).
    bool shadows = true;
    bool particles = true;
  };
  static constexpr float kLightModeResolutionScale = 0.5f;

  static Quality& CurrentQuality();
  // Light mode: the lower resolution, no shadows and no particles; off: everything again.
  static void SetLightMode(bool on);
  static bool IsLightMode();

  // The fraction of the window's resolution the front-end drew the last frame's 3-D scene at:
  // light mode's and what the frame budget chose, together. 0 while nothing has been drawn
  // (headless).
  static float DrawnSceneScale();
  static void SetDrawnSceneScale(float scale);
};

}  // namespace engine
