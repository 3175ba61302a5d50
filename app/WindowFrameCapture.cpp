/*
 * Forwards a capture request to the window driver, in builds with a window only.
 */
#include "app/WindowFrameCapture.h"

#if PLIMBO_HAS_WINDOW

#include <utility>

#include "render/WindowDriver.h"

void WindowFrameCapture::CaptureNextFrame(const std::string& file, Done done) {
  window_.CaptureNextFrame(file, std::move(done));
}

#endif
