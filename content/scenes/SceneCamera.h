#pragma once

#include "engine/render/Color.h"

namespace engine {
class Camera;
}

// The camera a scene draws with: a root object tagged as the main camera, clearing to the
// scene's sky colour so no frame is ever black behind the UI.
class SceneCamera {
 public:
  static constexpr const char* kName = "Main Camera";
  // The sky behind the start-up screens.
  static constexpr engine::Color kStartSky{0.45f, 0.75f, 0.95f, 1.0f};

  static engine::Camera* CreateMain(const engine::Color& sky);
};
