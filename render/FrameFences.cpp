#include "render/FrameFences.h"

namespace render {
namespace {

// A fence that has not signalled after this long is given up on (a lost context): waiting on
// forever would freeze the game.
constexpr GLuint64 GiveUpNanoseconds = 2'000'000'000;

}  // namespace

FrameFences::~FrameFences() {
  if (previous_ != nullptr) glDeleteSync(previous_);
}

void FrameFences::WaitFor(GLsync& fence) {
  if (fence == nullptr) return;
  glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, GiveUpNanoseconds);
  glDeleteSync(fence);
  fence = nullptr;
}

void FrameFences::EndFrame() {
#ifndef __EMSCRIPTEN__
  GLsync current = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  // The new fence must reach the driver now, or a frame that is never swapped would not start
  // drawing until the next frame's wait.
  glFlush();
  WaitFor(previous_);
  previous_ = current;
#endif
  // In a browser WebGL may not wait on a fence, and the page's frames are paced by the browser,
  // which queues no more than a frame or two: nothing to do.
}

}  // namespace render
