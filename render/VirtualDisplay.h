#pragma once

#include <memory>
#include <string>

#include <sys/types.h>

namespace render {

// A private X server (Xvfb) on a free display number, for screenshots, tests and benchmarks on
// a machine without a screen. While it lives, DISPLAY names it; the previous value comes back
// when it ends.
//
//   std::string why;
//   auto display = render::VirtualDisplay::Start(why);   // null: `why` says what failed
class VirtualDisplay {
 public:
  static std::unique_ptr<VirtualDisplay> Start(std::string& error, int width = 1280, int height = 2048);
  // True when DISPLAY (X11) or WAYLAND_DISPLAY names a display already, or SDL_VIDEODRIVER
  // asks for a video driver by name.
  static bool HasDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  const std::string& name() const { return name_; }

 private:
  VirtualDisplay(pid_t pid, std::string name, std::string previous, bool hadPrevious);
  pid_t pid_;
  std::string name_;
  std::string previousDisplay_;
  bool hadPreviousDisplay_;
};

}  // namespace render
