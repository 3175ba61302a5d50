#pragma once

#include <string>

#include "app/IFrameCapture.h"

namespace render {
class WindowDriver;
}

// A script's screenshots in the window: the window driver writes the next frame it draws.
class WindowFrameCapture : public IFrameCapture {
 public:
  explicit WindowFrameCapture(render::WindowDriver& window) : window_(window) {}

  void CaptureNextFrame(const std::string& file, Done done) override;

 private:
  render::WindowDriver& window_;
};
