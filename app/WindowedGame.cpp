#include "app/WindowedGame.h"

#include <iostream>
#include <utility>

#if PLIMBO_HAS_WINDOW

#include "app/HeadlessDriver.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "render/WindowDriver.h"

WindowedGame::WindowedGame(AppOptions options) : options_(std::move(options)) {}

std::optional<int> WindowedGame::Run() {
  const HeadlessDriver boot(options_);
  render::WindowRunOptions window;
  window.size = {options_.width, options_.height};
  window.screenshotPath = options_.screenshotPath;
  window.frames = options_.frames;

  engine::Runtime runtime;
  render::WindowDriver driver(runtime);
  std::string why;
  if (!driver.Open(window, why)) {
    std::cerr << "plimbo: no window (" << why << "); running headless\n";
    return std::nullopt;
  }
  boot.Prepare();
  engine::Application::SetHeadless(false);
  boot.LoadFirstScene();
  return driver.Run();
}

#else

WindowedGame::WindowedGame(AppOptions options) : options_(std::move(options)) {}

std::optional<int> WindowedGame::Run() {
  std::cerr << "plimbo: this build has no window; running headless\n";
  return std::nullopt;
}

#endif
