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
};

}  // namespace engine
