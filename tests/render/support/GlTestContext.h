#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "render/SdlWindow.h"
#include "render/VirtualDisplay.h"

// A hidden window with an OpenGL context on a private Xvfb, shared by the tests of one suite
// (always a private server, so the developer's own screen never changes what the tests see).
class GlTestContext {
 public:
  static GlTestContext& Get() {
    static GlTestContext context;
    return context;
  }

  bool displayStarted() const { return display_ != nullptr; }
  render::SdlWindow* window() const { return window_.get(); }
  const std::string& error() const { return error_; }

 private:
  GlTestContext() {
    display_ = render::VirtualDisplay::Start(error_);
    if (!display_) return;
    render::WindowOptions options;
    options.hidden = true;
    options.vsync = false;
    window_ = render::SdlWindow::Open(options, error_);
  }

  std::unique_ptr<render::VirtualDisplay> display_;
  std::unique_ptr<render::SdlWindow> window_;
  std::string error_;
};

// Skips the test only where Xvfb cannot start; a display without a working OpenGL is a failure.
#define REQUIRE_GL_WINDOW()                                                                                \
  do {                                                                                                     \
    if (!GlTestContext::Get().displayStarted()) {                                                          \
      GTEST_SKIP() << "Xvfb cannot start here, so nothing can be drawn: " << GlTestContext::Get().error(); \
    }                                                                                                      \
    ASSERT_NE(GlTestContext::Get().window(), nullptr) << GlTestContext::Get().error();                     \
  } while (false)
