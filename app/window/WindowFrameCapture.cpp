/*
 * Passes the file name and the callback on to the window driver.
 */
#include "app/window/WindowFrameCapture.h"

#include <utility>

#include "render/WindowDriver.h"

void WindowFrameCapture::CaptureNextFrame(const std::string& file, Done done) {
  window_.CaptureNextFrame(file, std::move(done));
}
