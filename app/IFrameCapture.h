#pragma once

#include <functional>
#include <string>

// Writes a frame the window shows to a PNG file: the `screenshot` command of a script. Only a
// run with a window has one.
class IFrameCapture {
 public:
  using Done = std::function<void(bool written, const std::string& error)>;

  virtual ~IFrameCapture() = default;
  // The next frame drawn goes to `file`; `done` hears, once it is drawn, whether it was written.
  virtual void CaptureNextFrame(const std::string& file, Done done) = 0;
};
