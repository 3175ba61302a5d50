#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Clips everything below it to its rectangle (the viewport of a scroll list): outside it, its
// children are neither painted nor hit by the pointer. The clip is the rectangle's
// axis-aligned screen box.
class RectMask2D final : public Behaviour {
 public:
  RectMask2D() { SkipFrameCallbacks(); }
};

}  // namespace engine
