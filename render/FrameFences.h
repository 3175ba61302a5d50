#pragma once

#include <epoxy/gl.h>

namespace render {

// Keeps the driver's queue, and with it the process's memory, from growing without a full stop
// at every frame: each frame ends with a fence, and the main thread waits only for the frame
// before last. So it prepares the next frame while the rasteriser still draws this one, and no
// more than two frames are ever queued (an off-screen frame is never swapped, so nothing else
// would flush it). Needs the OpenGL context to be current for its whole life.
class FrameFences {
 public:
  FrameFences() = default;
  ~FrameFences();
  FrameFences(const FrameFences&) = delete;
  FrameFences& operator=(const FrameFences&) = delete;

  // Marks the end of the frame just queued and waits until the one before it has been drawn.
  void EndFrame();

 private:
  static void WaitFor(GLsync& fence);

  GLsync previous_ = nullptr;  // the end of the frame before the last one queued
};

}  // namespace render
