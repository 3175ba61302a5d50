/*
 * Carries one windowed run from its options to an exit code. A HeadlessDriver prepares the game
 * and loads the first scene, while a WindowDriver over the same Runtime runs it on screen. The
 * script plan is settled before the window opens, and the window opens before the game is
 * prepared, so a failed preparation can still be shown in it.
 */
#include "app/window/WindowedGame.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/HeadlessDriver.h"
#include "app/ScriptSession.h"
#include "app/window/FolderInUseScreen.h"
#include "app/window/RumbleVibrator.h"
#include "app/window/ShippedTexts.h"
#include "app/window/WindowScript.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "game/util/VibratorFactory.h"
#include "render/GamepadRumble.h"
#include "render/WindowDriver.h"

namespace {

// While the window runs, the game's vibration is the gamepad's rumble when one is plugged in.
class RumbleProvider {
 public:
  explicit RumbleProvider(std::shared_ptr<render::GamepadRumble> gamepad) {
    VibratorFactory::SetDeviceProvider([gamepad]() -> std::unique_ptr<IVibrate> {
      // Checked on each request, so a gamepad plugged in later is found the next time a device is
      // asked for.
      if (!gamepad || !gamepad->hasGamepad()) return nullptr;
      return std::make_unique<RumbleVibrator>(gamepad);
    });
  }
  ~RumbleProvider() { VibratorFactory::SetDeviceProvider({}); }
  // A copy's destructor would clear the shared provider while the original still relied on it.
  RumbleProvider(const RumbleProvider&) = delete;
  RumbleProvider& operator=(const RumbleProvider&) = delete;
};

// The window's size and place are kept beside the player's progress.
std::filesystem::path WindowPlaceFile(const AppOptions& options) {
  // A relative folder is resolved against the working directory at this moment.
  if (!options.dataDir.empty()) return std::filesystem::absolute(options.dataDir) / "window.json";
  if (engine::Application::persistentDataPathProblem()) return {};
  return engine::Application::persistentDataPath() / "window.json";
}

}  // namespace

WindowedGame::WindowedGame(AppOptions options) : options_(std::move(options)) {}

std::optional<int> WindowedGame::Run() {
  std::optional<ScriptSession::Plan> plan;
  if (!WindowScript::PlanFor(options_, plan)) return ScriptRunner::kScriptFailed;
  HeadlessDriver boot(options_);
  render::WindowRunOptions window;
  window.size = {options_.width, options_.height};
  window.screenshotPath = options_.screenshotPath;
  window.frames = options_.frames;
  window.sizeAsked = options_.sizeAsked;
  window.vsync = options_.vsync;
  window.iconFile = (engine::Application::dataPath() / "Icons" / "64.png").string();
  window.placeFile = WindowPlaceFile(options_).string();

  engine::Runtime runtime;
  render::WindowDriver driver(runtime);
  std::string why;
  if (!driver.Open(window, why)) {
    std::cerr << "plimbo: no window (" << why << "); running headless\n";
    return std::nullopt;
  }
  // Declared after the driver, so the provider is cleared before the driver is destroyed.
  const RumbleProvider rumble(driver.gamepad());
  if (!boot.Prepare()) {
    const int exitCode = FolderInUseScreen::Show(boot);
    // This loop keeps the screen up; its own result is dropped in favour of the screen's code.
    driver.Run();
    return exitCode;
  }
  engine::Application::SetHeadless(false);
  ShippedTexts::AddToTheFont();
  std::optional<WindowScript> script;
  if (plan) script.emplace(runtime, driver, std::move(*plan));
  boot.LoadFirstScene();
  const int windowExit = driver.Run();
  // The script's code wins when it has one: script 3 and window 0 give 3.
  const int exitCode = script && script->exitCode() ? *script->exitCode() : windowExit;
  return HeadlessDriver::CheckNothingUnsaved(script ? &script->report() : nullptr, exitCode);
}
