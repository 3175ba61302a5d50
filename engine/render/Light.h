#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Color.h"

namespace engine {

// The sun: a directional light shining along its object's forward axis. The scene is lit by the
// first live one; without any, a soft light from above and behind the camera is used. Lights
// keep themselves on a list from construction to destruction, as cameras do.
class Light : public Behaviour {
 public:
  Light();
  ~Light() override;
  Light(const Light&) = delete;
  Light& operator=(const Light&) = delete;

  // Every light that exists (of every runtime, active or not).
  static const std::vector<Light*>& Listed();

  Color color{0.80f, 0.77f, 0.70f, 1.0f};
  float intensity = 1.0f;
};

}  // namespace engine
