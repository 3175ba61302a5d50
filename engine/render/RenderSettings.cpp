/*
 * Holds one process-wide set of values, which Reset overwrites in place.
 */
#include "engine/render/RenderSettings.h"

namespace engine {

RenderSettings::Values& RenderSettings::Current() {
  static Values values;
  return values;
}

void RenderSettings::Reset() { Current() = Values{}; }

}  // namespace engine
