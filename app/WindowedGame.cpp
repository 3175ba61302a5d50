/*
 * Opens the window, boots the game through HeadlessDriver's shared steps and hands control to the
 * window driver, whose result becomes the exit code. When the window cannot be opened, or the
 * build has none, Run returns nothing before any boot step has run, so the caller can start a
 * headless run from the beginning.
 */
#include "app/WindowedGame.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>
#include <utility>

#if PLIMBO_HAS_WINDOW

#include "app/HeadlessDriver.h"
#include "app/RumbleVibrator.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/render/FontGlyphs.h"
#include "game/util/VibratorFactory.h"
#include "render/GamepadRumble.h"
#include "render/WindowDriver.h"

namespace {

// While the window runs, the game's vibration is the gamepad's rumble when one is plugged in.
class RumbleProvider {
 public:
  // The lambda holds its own reference to the gamepad, and looks for a connected device on each
  // call rather than once here.
  explicit RumbleProvider(std::shared_ptr<render::GamepadRumble> gamepad) {
    VibratorFactory::SetDeviceProvider([gamepad]() -> std::unique_ptr<IVibrate> {
      if (!gamepad || !gamepad->hasGamepad()) return nullptr;
      return std::make_unique<RumbleVibrator>(gamepad);
    });
  }
  ~RumbleProvider() { VibratorFactory::SetDeviceProvider({}); }
  RumbleProvider(const RumbleProvider&) = delete;
  RumbleProvider& operator=(const RumbleProvider&) = delete;
};

// Every character of the shipped master texts (the game's words) goes into the font from the
// first frame; texts that arrive later are added the first time they are drawn.
void AddShippedTextsToTheFont() {
  const std::filesystem::path data = engine::Application::dataPath();
  std::vector<std::filesystem::path> files{data / "JsonData.json"};
  std::error_code error;
  // With `error` passed, a missing folder gives an empty range instead of an exception, and only
  // JsonData.json remains.
  for (const auto& entry : std::filesystem::directory_iterator(data / "BuildIn" / "Master", error)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    // The raw file goes in, JSON keys and punctuation included; a file that cannot be opened is
    // skipped.
    if (in) engine::FontGlyphs::AddGlyphText(std::string(std::istreambuf_iterator<char>(in), {}));
  }
}

}  // namespace

WindowedGame::WindowedGame(AppOptions options) : options_(std::move(options)) {}

std::optional<int> WindowedGame::Run() {
  // Only Prepare and LoadFirstScene of this driver are used; its Run is never called here.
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
  // Declared after `runtime` and `driver`, so it is destroyed first and the provider is withdrawn
  // while both still exist.
  const RumbleProvider rumble(driver.gamepad());
  boot.Prepare();
  // Must follow Prepare, which switches headless mode on.
  engine::Application::SetHeadless(false);
  AddShippedTextsToTheFont();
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
