/*
 * Opens an SDL window with an OpenGL context, switches it to and from full screen, and pumps its
 * events. Open builds the object step by step, and the destructor undoes whatever steps were
 * reached, so a failure halfway needs no clean-up of its own. The place of the window is recorded
 * before it goes full screen; both the way back and the place reported to the caller rely on that
 * record. Drawing and context queries need this window's context to be current, which it is after
 * Open.
 */
#include "render/SdlWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/platform/Log.h"
#include "render/PixelImage.h"

namespace render {
namespace {

// Whether a window of `size` at `position` would show at least a corner on one of the screens.
bool OnSomeScreen(const std::optional<glm::ivec2>& position, glm::ivec2 size) {
  if (!position) return false;
  const SDL_Rect window{position->x, position->y, size.x, size.y};
  for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
    SDL_Rect bounds;
    SDL_Rect overlap;
    // At least 64 by 64 points must lie in a screen's usable area. A window at x = 1900 on a
    // screen 1920 wide shows 20, so unless another screen shows enough of it, the position is
    // dropped and the window is centred.
    if (SDL_GetDisplayUsableBounds(display, &bounds) == 0 &&
        SDL_IntersectRect(&window, &bounds, &overlap) == SDL_TRUE && overlap.w >= 64 && overlap.h >= 64) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, std::string& error) {
  // The constructor is private, so std::make_unique cannot be used. From here on, each early
  // return destroys the partly built window, and the members still null or false tell the
  // destructor what to skip.
  std::unique_ptr<SdlWindow> window(new SdlWindow());
  // SDL would turn SIGTERM and SIGINT into a close request, which asks the player first; the
  // game's own handlers quit at once.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display: ") + SDL_GetError();
    return nullptr;
  }
  window->ownsVideo_ = true;
#ifdef __EMSCRIPTEN__
  // WebGL2.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
  // All these attributes are requests that SDL reads when it creates the window and the context,
  // so they must be set before both.
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  SDL_Rect usable{0, 0, 0, 0};
  SDL_GetDisplayUsableBounds(0, &usable);
  const glm::ivec2 size =
      options.fitToScreen ? WindowPlacement::FitToScreen(options.size, {usable.w, usable.h}) : options.size;
  const glm::ivec2 position = OnSomeScreen(options.position, size)
                                  ? *options.position
                                  : glm::ivec2(SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  window->window_ = SDL_CreateWindow(options.title.c_str(), position.x, position.y, size.x, size.y, flags);
  if (window->window_ == nullptr) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  window->glContext_ = SDL_GL_CreateContext(window->window_);
  if (window->glContext_ == nullptr) {
    error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
    return nullptr;
  }
  SDL_GL_MakeCurrent(window->window_, window->glContext_);
  // A display that refuses the asked swap interval is no error: the frame pacing still holds.
  if (SDL_GL_SetSwapInterval(options.vsync ? 1 : 0) != 0)
    engine::Log::Info("vsync setting not supported here; left as it is");
  window->SetIcon(options.iconFile);
  // Gives the full-screen record a real place from the start, before anything can switch modes.
  window->beforeFullScreen_ = window->WindowedPlace();
  if (options.fullScreen) window->ToggleFullScreen();
  return window;
}

// The context goes before the window it was made for, and the video subsystem last, as both depend
// on it.
SdlWindow::~SdlWindow() {
  if (glContext_ != nullptr) SDL_GL_DeleteContext(glContext_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 SdlWindow::DrawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {w, h};
}

glm::ivec2 SdlWindow::WindowSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {w, h};
}

void SdlWindow::Swap() { SDL_GL_SwapWindow(window_); }

// A missing or unreadable icon is no failure: the window simply keeps the one it has.
void SdlWindow::SetIcon(const std::string& file) {
  if (file.empty()) return;
  PixelImage image = PixelImage::ReadPng(file);
  if (image.width() <= 0) {
    engine::Log::Warning("the window's icon " + file + " cannot be read");
    return;
  }
  // The surface borrows the image's pixels instead of copying them, so the image must outlive it.
  // Rows are width * 4 bytes apart, four bytes to a pixel.
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(image.bytes().data(), image.width(), image.height(), 32,
                                                         image.width() * 4, SDL_PIXELFORMAT_RGBA32);
  if (icon != nullptr) {
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
  }
}

// SDL's desktop full-screen flag includes the plain full-screen bit, so this test is true for
// either mode.
bool SdlWindow::isFullScreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void SdlWindow::ToggleFullScreen() {
  // Read before the switch, because the window's flags change with it and the steps below need the
  // old mode.
  const bool leaving = isFullScreen();
  // The place has to be taken while still windowed; afterwards SDL would report the full-screen
  // size.
  if (!leaving) beforeFullScreen_ = WindowedPlace();
  if (SDL_SetWindowFullscreen(window_, leaving ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    engine::Log::Warning(std::string("full screen cannot be switched here: ") + SDL_GetError());
    return;
  }
  // Not every desktop gives the window its old size back by itself.
  if (leaving) {
    SDL_SetWindowSize(window_, beforeFullScreen_.size.x, beforeFullScreen_.size.y);
    SDL_SetWindowPosition(window_, beforeFullScreen_.position.x, beforeFullScreen_.position.y);
  }
}

// Reads the position and size as they are now, so it gives the windowed place only while the
// window is not full screen. The fullScreen field is left for Place to fill in.
WindowPlace SdlWindow::WindowedPlace() const {
  WindowPlace place;
  SDL_GetWindowPosition(window_, &place.position.x, &place.position.y);
  place.size = WindowSize();
  return place;
}

WindowPlace SdlWindow::Place() const {
  WindowPlace place = isFullScreen() ? beforeFullScreen_ : WindowedPlace();
  place.fullScreen = isFullScreen();
  return place;
}

void SdlWindow::MakeCurrent() { SDL_GL_MakeCurrent(window_, glContext_); }

// Goes on through the queue after a close request, so `onEvent` still gets the later events and
// the request itself. The request is not remembered: the next call starts from true again, so the
// caller has to act on the false it gets.
bool SdlWindow::PollEvents(const std::function<void(const SDL_Event&)>& onEvent) {
  bool open = true;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_QUIT) open = false;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
    if (onEvent) onEvent(event);
  }
  return open;
}

// glGetString gives null when no context is current, and building a string from null is undefined,
// hence the fallback.
std::string SdlWindow::glRendererName() const {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name == nullptr ? "unknown" : name;
}

}  // namespace render
