#include "render/WindowDriver.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include <SDL.h>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Screen.h"
#include "render/GamepadRumble.h"
#include "render/Renderer.h"
#include "render/SdlAudioOutput.h"
#include "render/SdlInputBridge.h"
#include "render/SdlWindow.h"
#include "render/VirtualDisplay.h"
#include "render/WindowPlacement.h"

namespace render {
namespace {

constexpr double ScreenshotFrameSeconds = 1.0 / 60.0;
constexpr int DefaultFrameRate = 60;
// The game is laid out for a 9:16 portrait screen; a window of another shape gets bars.
constexpr float PortraitAspect = 9.0f / 16.0f;

int FrameRate() {
  return engine::Application::targetFrameRate() > 0 ? engine::Application::targetFrameRate() : DefaultFrameRate;
}

// How much later than the game's frame rate asks a frame came.
double LatenessOf(double elapsedSeconds) { return std::max(0.0, elapsedSeconds - 1.0 / FrameRate()); }

}  // namespace

WindowDriver::WindowDriver(engine::Runtime& runtime) : runtime_(runtime) {}

WindowDriver::~WindowDriver() {
  // The hook captures this object, so it has to go before anything it draws with. An id of zero
  // means none was registered.
  if (drawHook_ != 0) runtime_.RemoveFrameHook(drawHook_);
  // The handler is cleared only if Open got far enough to create the gamepad, which is just before
  // it installs one.
  if (gamepad_) engine::Input::SetRumbleHandler({});
  sound_.reset();
  gamepad_.reset();
  renderer_.reset();  // GL objects go while the context still exists
  window_.reset();
  // Comes last, because the window may still be connected to this display.
  display_.reset();
}

bool WindowDriver::Open(const WindowRunOptions& options, std::string& error) {
  options_ = options;
  options_.size = glm::max(options_.size, glm::ivec2(16));
  const bool screenshot = !options_.screenshotPath.empty();
  if (!VirtualDisplay::HasDisplay()) {
    // SDL would open an invisible "offscreen" window here; a player needs a real one.
    if (!screenshot) {
      error = "no display: DISPLAY is not set";
      return false;
    }
    display_ = VirtualDisplay::Start(error);
    if (!display_) return false;
  }
  WindowOptions windowOptions;
  windowOptions.size = options_.size;
  windowOptions.hidden = screenshot;
  window_ = SdlWindow::Open(screenshot ? windowOptions : ShownWindowOptions(), error);
  if (!window_) return false;
  try {
    renderer_ = std::make_unique<Renderer>();
  } catch (const std::exception& failure) {
    error = failure.what();
    window_.reset();
    return false;
  }
  // A screenshot has exactly the asked size, whatever the desktop does to the window; a player's
  // window keeps its frame rate by drawing the scene at a lower resolution where it must.
  if (screenshot) {
    renderer_->SetOffscreenSize(options_.size);
  } else {
    renderer_->SetFrameBudget(true);
  }
  engine::Application::SetHeadless(false);
  engine::Log::Info("window open: " + window_->glRendererName());
  if (!screenshot) sound_ = std::make_unique<SdlAudioOutput>();
  gamepad_ = std::make_shared<GamepadRumble>();
  AddEventListener([gamepad = gamepad_](const SDL_Event& event) { gamepad->HandleEvent(event); });
  engine::Input::SetRumbleHandler([gamepad = gamepad_](float low, float high) { gamepad->SetMotorSpeeds(low, high); });
  input_ = std::make_unique<SdlInputBridge>();
  AddEventListener([this](const SDL_Event& event) { input_->HandleEvent(event); });
  AddEventListener([this](const SDL_Event& event) { HandleWindowEvent(event); });
  drawHook_ = runtime_.AddFrameHook(engine::FramePhase::Draw, [this] { DrawFrame(); });
  return true;
}

WindowOptions WindowDriver::ShownWindowOptions() const {
  WindowOptions shown;
  shown.size = options_.size;
  shown.fitToScreen = true;
  shown.vsync = options_.vsync;
  shown.iconFile = options_.iconFile;
  if (const auto kept = options_.placeFile.empty() ? std::nullopt : WindowPlacement::Load(options_.placeFile)) {
    shown.position = kept->position;
    shown.fullScreen = kept->fullScreen;
    if (!options_.sizeAsked) shown.size = kept->size;
  }
  return shown;
}

glm::ivec4 WindowDriver::GameArea() const {
  if (!options_.screenshotPath.empty()) return {0, 0, options_.size.x, options_.size.y};
  return WindowPlacement::GameArea(window_->DrawableSize(), PortraitAspect);
}

glm::ivec2 WindowDriver::FrameSize() const {
  const glm::ivec4 area = GameArea();
  return {area.z, area.w};
}

void WindowDriver::PublishScreenSize() const {
  const glm::ivec2 size = FrameSize();
  engine::Screen::SetSize(size.x, size.y);  // the UI lays itself out from the same size
}

void WindowDriver::DrawFrame() {
  const glm::ivec4 area = GameArea();
  const glm::ivec2 size{area.z, area.w};
  if (size.x <= 0 || size.y <= 0) return;  // minimised: nothing to draw into
  PublishScreenSize();
  // A window of another shape than the game's draws the game off screen, then shows it between
  // bars.
  const bool screenshot = !options_.screenshotPath.empty();
  const bool barred = !screenshot && size != window_->DrawableSize();
  if (!screenshot) renderer_->SetOffscreenSize(barred ? size : glm::ivec2(0));
  // Moves made after the brain's LateUpdate (tweens) show in this very frame.
  if (engine::Camera* main = engine::Camera::main()) {
    if (auto* brain = main->GetComponent<engine::CameraBrain>(); brain != nullptr && brain->enabled()) {
      brain->UpdateCamera(0.0f);
    }
  }
  collector_.Collect(scene_, ui_, glm::vec2(size));
  renderer_->RenderFrame(scene_, ui_, size, lastFrameSeconds_);
  if (captureThisFrame_) {
    captured_ = renderer_->ReadFrame(size).WritePng(options_.screenshotPath, captureError_);
    captureThisFrame_ = false;
  }
  if (requestedCaptureDone_) {
    std::string error;
    const bool written = renderer_->ReadFrame(size).WritePng(requestedCapture_, error);
    std::exchange(requestedCaptureDone_, {})(written, error);
  }
  if (barred) renderer_->PresentOffscreen(window_->DrawableSize(), area);
  // Without it, frames that are never swapped (screenshots) pile up in the driver's queue.
  renderer_->FinishFrame();
}

void WindowDriver::CaptureNextFrame(std::string file, std::function<void(bool, const std::string&)> done) {
  requestedCapture_ = std::move(file);
  requestedCaptureDone_ = done ? std::move(done) : [](bool, const std::string&) {};
}

void WindowDriver::AddEventListener(std::function<void(const SDL_Event&)> listener) {
  eventListeners_.push_back(std::move(listener));
}

void WindowDriver::HandleKey(const SDL_Event& event) {
  if (event.key.repeat != 0) return;
  const SDL_Keycode key = event.key.keysym.sym;
  const bool altEnter = (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT) != 0;
  if (key == SDLK_F11 || altEnter) window_->ToggleFullScreen();
}

void WindowDriver::HandleWindowEvent(const SDL_Event& event) {
  if (event.type == SDL_KEYDOWN && options_.screenshotPath.empty()) HandleKey(event);
  if (event.type != SDL_WINDOWEVENT) return;
  // The player turned to another window: a race stands still until they come back.
  if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) runtime_.SendApplicationFocus(false);
  if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) runtime_.SendApplicationFocus(true);
  // A minimised window is the desktop's "gone to the background": the game saves then.
  if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimized_) {
    minimized_ = true;
    runtime_.SendApplicationPause(true);
  } else if (event.window.event == SDL_WINDOWEVENT_RESTORED && minimized_) {
    minimized_ = false;
    runtime_.SendApplicationPause(false);
  }
}

bool WindowDriver::PollEvents() {
  // The game lays out and hit-tests its UI for the size it will be drawn at.
  PublishScreenSize();
  input_->SetWindowSizes(window_->WindowSize(),
                         options_.screenshotPath.empty() ? window_->DrawableSize() : options_.size);
  input_->SetGameArea(GameArea());
  return window_->PollEvents([this](const SDL_Event& event) {
    for (const auto& listener : eventListeners_) listener(event);
  });
}

int WindowDriver::Run() { return options_.screenshotPath.empty() ? RunUntilClosed() : RunForScreenshot(); }

int WindowDriver::RunForScreenshot() {
  const int frames = std::max(options_.frames, 1);
  for (int i = 0; i < frames; ++i) {
    PollEvents();
    captureThisFrame_ = i == frames - 1;
    lastFrameSeconds_ = static_cast<float>(ScreenshotFrameSeconds);
    runtime_.Step(ScreenshotFrameSeconds);
  }
  if (!captured_) {
    engine::Log::Error("screenshot not written: " +
                       (captureError_.empty() ? std::string("nothing was drawn") : captureError_));
    return 1;
  }
  engine::Log::Info("screenshot written to " + options_.screenshotPath);
  return 0;
}

bool WindowDriver::RunFrame(double elapsedSeconds) {
  // The game may hold a quit back to ask the player first; the frames go on then.
  if (engine::Application::IsQuitRequested() && engine::Application::ConfirmQuit()) return false;
  // The close button may open the game's exit screen instead of closing at once.
  if (!PollEvents() && engine::Application::RequestClose()) {
    engine::Application::Quit();
    return !engine::Application::ConfirmQuit();
  }
  using Clock = std::chrono::steady_clock;
  const auto started = Clock::now();
  lastFrameSeconds_ = static_cast<float>(elapsedSeconds);
  runtime_.Step(elapsedSeconds, elapsedSeconds);
  const auto drawn = Clock::now();
  window_->Swap();
  // With vsync the swap waits for the display, which is no work: the frame's own cost is then
  // up to the end of drawing, its wait for the frame before last included.
  const double work = std::chrono::duration<double>((options_.vsync ? drawn : Clock::now()) - started).count();
  renderer_->ReportFrameWork(options_.framesPacedByHost ? std::max(work, LatenessOf(elapsedSeconds)) : work);
  return true;
}

int WindowDriver::RunUntilClosed() {
  using Clock = std::chrono::steady_clock;
  auto previous = Clock::now();
  while (true) {
    const auto now = Clock::now();
    const double elapsed = std::chrono::duration<double>(now - previous).count();
    previous = now;
    if (!RunFrame(elapsed)) break;
    const int rate = FrameRate();
    const auto frameEnd = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
    std::this_thread::sleep_until(frameEnd);
  }
  if (!options_.placeFile.empty()) WindowPlacement::Save(options_.placeFile, window_->Place());
  runtime_.SendApplicationQuit();
  return 0;
}

}  // namespace render
