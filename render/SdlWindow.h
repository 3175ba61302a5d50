#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "render/WindowPlacement.h"

struct SDL_Window;
union SDL_Event;

namespace render {

struct WindowOptions {
  std::string title = "Plimbo Yard";
  glm::ivec2 size{540, 960};  // portrait
  bool hidden = false;        // screenshots and benchmarks draw without showing a window
  bool resizable = true;
  // Made smaller when it does not fit the screen (WindowPlacement::FitToScreen).
  bool fitToScreen = false;
  // Screen points of the top left corner; centred when not given or off every screen.
  std::optional<glm::ivec2> position;
  bool fullScreen = false;
  // Frames are shown at the screen's refresh; off, as soon as they are drawn (benchmarks).
  bool vsync = true;
  // A PNG the desktop shows for the window; none when empty or unreadable.
  std::string iconFile;
};

// The desktop window with its OpenGL 3.3 core context (high-DPI aware: the drawable may have
// more pixels than the window has points).
class SdlWindow {
 public:
  // Returns null and sets `error` when there is no display or no suitable OpenGL.
  static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, std::string& error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Pixels of the drawable, which the scene and the UI are drawn at.
  glm::ivec2 DrawableSize() const;
  glm::ivec2 WindowSize() const;
  void Swap();
  // Makes this window's OpenGL context the current one of the calling thread.
  void MakeCurrent();
  // Hands every pending event to `onEvent`; returns false once the window was asked to close.
  bool PollEvents(const std::function<void(const SDL_Event&)>& onEvent = {});
  SDL_Window* handle() const { return window_; }
  // Full screen on the window's display (at the desktop's resolution), or back to the window.
  void ToggleFullScreen();
  bool isFullScreen() const;
  // Where the window is, or was before it went full screen, for the next start.
  WindowPlace Place() const;
  std::string glRendererName() const;

 private:
  SdlWindow() = default;
  void SetIcon(const std::string& file);
  WindowPlace WindowedPlace() const;

  SDL_Window* window_ = nullptr;
  WindowPlace beforeFullScreen_;
  void* glContext_ = nullptr;
  bool ownsVideo_ = false;
};

}  // namespace render
