#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/FrameHooks.h"
#include "engine/render/UiPaintList.h"
#include "render/SceneCollector.h"
#include "render/SceneFrame.h"
#include "render/SdlWindow.h"

union SDL_Event;

namespace engine {
class Runtime;
}

namespace render {

class GamepadRumble;
class SdlInputBridge;
class Renderer;
class SdlAudioOutput;
class VirtualDisplay;

struct WindowRunOptions {
  glm::ivec2 size{540, 960};
  // Set: draw `frames` frames of 1/60 s of game time without showing a window, then write the
  // last one to this PNG file. Where there is no display a private Xvfb is started for it.
  std::string screenshotPath;
  int frames = 30;
  // The shown window's size and place are read from and kept in this file (empty: neither); a
  // size the player asked for wins over the kept one.
  std::string placeFile;
  bool sizeAsked = false;
  bool vsync = true;
  std::string iconFile;
  // Set where something else (a browser) calls RunFrame at the display's rate and draws the
  // frame after it returns: the frame's cost then shows only as frames that come late, so the
  // scene's resolution follows that instead of the work measured inside RunFrame.
  bool framesPacedByHost = false;
};

// Runs the game's runtime in the desktop window: each frame it passes the window's events on,
// steps the runtime with the wall clock and draws the scene and UI in the runtime's Draw phase.
//
//   render::WindowDriver driver(runtime);
//   std::string why;
//   if (!driver.Open(options, why)) { /* no display: run headless instead */ }
//   return driver.Run();
class WindowDriver {
 public:
  explicit WindowDriver(engine::Runtime& runtime);
  ~WindowDriver();
  WindowDriver(const WindowDriver&) = delete;
  WindowDriver& operator=(const WindowDriver&) = delete;

  // False, with the reason, when no window can be had.
  bool Open(const WindowRunOptions& options, std::string& error);
  // Until the window is closed or the game quits, or for a screenshot, its frames. Returns the
  // process exit code (non-zero when the screenshot could not be written).
  int Run();
  // One frame of the window's own loop, for a host that runs the loop itself (the browser's
  // animation frames): events, a step of `elapsedSeconds` of wall-clock time, the swap. False,
  // with nothing done, once the window is closed or the game quits.
  bool RunFrame(double elapsedSeconds);

  // The next frame drawn is also written to `file` as a PNG; `done` then hears whether it was
  // (with the reason when not). A newer request replaces one not yet drawn, which hears nothing.
  void CaptureNextFrame(std::string file, std::function<void(bool written, const std::string& error)> done);

  // Every window event goes to each listener too (the input layer listens).
  void AddEventListener(std::function<void(const SDL_Event&)> listener);
  Renderer* renderer() const { return renderer_.get(); }
  SdlWindow* window() const { return window_.get(); }
  // The gamepad's rumble (shared: the game's vibration keeps it as long as it needs it).
  const std::shared_ptr<GamepadRumble>& gamepad() const { return gamepad_; }
  // Null for screenshots, which are drawn silently.
  SdlAudioOutput* sound() const { return sound_.get(); }

 private:
  void DrawFrame();
  void PublishScreenSize() const;
  bool PollEvents();
  void HandleWindowEvent(const SDL_Event& event);
  int RunUntilClosed();
  int RunForScreenshot();
  glm::ivec2 FrameSize() const;
  // Where the portrait game is drawn in the window's drawable; all of it for a screenshot.
  glm::ivec4 GameArea() const;
  WindowOptions ShownWindowOptions() const;
  void HandleKey(const SDL_Event& event);

  engine::Runtime& runtime_;
  WindowRunOptions options_;
  std::unique_ptr<VirtualDisplay> display_;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<SdlAudioOutput> sound_;
  std::shared_ptr<GamepadRumble> gamepad_;
  std::unique_ptr<SdlInputBridge> input_;
  std::vector<std::function<void(const SDL_Event&)>> eventListeners_;
  engine::FrameHookId drawHook_ = 0;
  SceneCollector collector_;
  SceneFrame scene_;
  engine::UiPaintList ui_;
  float lastFrameSeconds_ = 1.0f / 60.0f;
  bool minimized_ = false;
  bool captureThisFrame_ = false;
  bool captured_ = false;
  std::string captureError_;
  std::string requestedCapture_;
  std::function<void(bool, const std::string&)> requestedCaptureDone_;
};

}  // namespace render
