#include "app/window/WindowedGame.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>
#include <utility>

#include "app/HeadlessDriver.h"
#include "app/window/RumbleVibrator.h"
#include "app/ScriptError.h"
#include "app/ScriptSession.h"
#include "app/window/WindowFrameCapture.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/render/FontGlyphs.h"
#include "game/core/FolderInUsePresenter.h"
#include "game/core/GlobalSceneName.h"
#include "game/util/VibratorFactory.h"
#include "render/GamepadRumble.h"
#include "render/WindowDriver.h"

namespace {

// While the window runs, the game's vibration is the gamepad's rumble when one is plugged in.
class RumbleProvider {
 public:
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
  for (const auto& entry : std::filesystem::directory_iterator(data / "BuildIn" / "Master", error)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    if (in) engine::FontGlyphs::AddGlyphText(std::string(std::istreambuf_iterator<char>(in), {}));
  }
}

// The window's size and place are kept beside the player's progress.
std::filesystem::path WindowPlaceFile(const AppOptions& options) {
  if (!options.dataDir.empty()) return std::filesystem::absolute(options.dataDir) / "window.json";
  if (engine::Application::persistentDataPathProblem()) return {};
  return engine::Application::persistentDataPath() / "window.json";
}

// Plays a script (or the bot) in the window: before every frame, as headless.
class WindowScript {
 public:
  WindowScript(engine::Runtime& runtime, render::WindowDriver& window, ScriptSession::Plan plan)
      : runtime_(runtime), capture_(window), session_(std::move(plan), std::cout, &capture_) {
    hook_ = runtime_.AddFrameHook(engine::FramePhase::BeginFrame, [this] { BeforeFrame(); });
  }
  ~WindowScript() { runtime_.RemoveFrameHook(hook_); }
  WindowScript(const WindowScript&) = delete;
  WindowScript& operator=(const WindowScript&) = delete;

  const std::optional<int>& exitCode() const { return exitCode_; }
  const BootReport& report() const { return session_.bootReport(); }

 private:
  void BeforeFrame() {
    if (exitCode_) return;
    exitCode_ = session_.BeforeFrame();
    // The script is over: nobody is there to answer a question.
    if (exitCode_) engine::Application::QuitWithoutAsking();
  }

  engine::Runtime& runtime_;
  WindowFrameCapture capture_;
  ScriptSession session_;
  engine::FrameHookId hook_ = 0;
  std::optional<int> exitCode_;
};

// Another game uses the data folder: this one says so in the window until the player quits.
int ShowFolderInUse(const HeadlessDriver& boot, render::WindowDriver& driver) {
  const int exitCode = boot.ReportFolderInUse(std::cout);
  engine::Application::SetHeadless(false);
  FolderInUsePresenter::SetFailure(*boot.folderInUse());
  engine::SceneManager::LoadScene(GlobalSceneName::FolderInUse);
  driver.Run();
  return exitCode;
}

}  // namespace

WindowedGame::WindowedGame(AppOptions options) : options_(std::move(options)) {}

std::optional<int> WindowedGame::Run() {
  std::optional<ScriptSession::Plan> plan;
  if (options_.scripted()) {
    try {
      plan = ScriptSession::PlanFor(options_);
    } catch (const ScriptError& failure) {
      std::cerr << "plimbo: " << failure.what() << "\n";
      return ScriptRunner::kScriptFailed;
    }
  }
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
  const RumbleProvider rumble(driver.gamepad());
  if (!boot.Prepare()) return ShowFolderInUse(boot, driver);
  engine::Application::SetHeadless(false);
  AddShippedTextsToTheFont();
  std::optional<WindowScript> script;
  if (plan) script.emplace(runtime, driver, std::move(*plan));
  boot.LoadFirstScene();
  const int windowExit = driver.Run();
  const int exitCode = script && script->exitCode() ? *script->exitCode() : windowExit;
  return HeadlessDriver::CheckNothingUnsaved(script ? &script->report() : nullptr, exitCode);
}

