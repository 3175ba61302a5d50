/*
 * Keeps a process-wide list of lights, which each light joins when constructed and leaves when
 * destroyed, in construction order.
 */
#include "engine/render/Light.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<Light*>& Lights() {
  static std::vector<Light*> lights;
  return lights;
}

}  // namespace

Light::Light() {
  SkipFrameCallbacks();
  Lights().push_back(this);
}

Light::~Light() { std::erase(Lights(), this); }

const std::vector<Light*>& Light::Listed() { return Lights(); }

}  // namespace engine
