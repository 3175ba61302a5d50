#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "content/GameContent.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/ui/Ui.h"
#include "game/core/GD.h"
#include "game/core/GlobalSceneName.h"
#include "game/data/ZorvDataManager.h"
#include "game/sdk/AndroidBridge.h"
#include "game/sdk/NativeEnvironment.h"
#include "game/sdk/desktop/DesktopSdkConfig.h"
#include "game/sdk/desktop/DesktopSdkSimulator.h"

// The real game booted headless through the Loading scene on a data folder (a real encrypted
// database), as a player starts it. Restart() ends the process's game without quitting it (as a
// kill would: only what was written is kept) and starts it again on the same folder.
//
//   BootedGame game(dir.path(), {.channel = "vivo"});
//   game.LoadScene(GlobalSceneName::Skin);
//   game.Click("UnlockSkinBtn");
class BootedGame {
 public:
  static constexpr double kFrame = 1 / 60.0;

  BootedGame(std::filesystem::path dataDir, Nalvex::DesktopSdkConfig sdk = {})
      : dataDir_(std::move(dataDir)), sdk_(std::move(sdk)) {
    Start();
  }
  ~BootedGame() { Stop(); }
  BootedGame(const BootedGame&) = delete;
  BootedGame& operator=(const BootedGame&) = delete;

  bool booted() const { return booted_; }
  engine::Runtime& runtime() { return *runtime_; }
  Nalvex::DesktopSdkSimulator& device() { return *device_; }

  void Restart() {
    Stop();
    Start();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) runtime_->Step(kFrame);
  }
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5)); }

  // Loads the scene between frames and runs its first two frames.
  void LoadScene(const std::string& name) {
    engine::SceneManager::LoadScene(name);
    Step(2);
  }
  static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

  // Presses the button as a tap would, then lets a frame run.
  bool Click(const std::string& name) {
    const bool pressed = engine::Ui::Click(name);
    Step();
    return pressed;
  }

 private:
  void Start() {
    engine::Application::SetPersistentDataPath(dataDir_);
    device_ = Nalvex::DesktopSdkSimulator::Install(sdk_);
    GameContent::Register();
    runtime_ = std::make_unique<engine::Runtime>();
    engine::SceneManager::LoadScene(GlobalSceneName::Loading);
    for (int frame = 0; frame < 240 && ActiveScene() != GlobalSceneName::InGame; ++frame) runtime_->Step(kFrame);
    booted_ = ActiveScene() == GlobalSceneName::InGame;
    // The boot's copy of the progress is written on a worker: a test that removes the folder
    // while the game runs must not race it.
    if (booted_) GD::I()->FinishLastGoodCopy();
    Step();
  }
  void Stop() {
    runtime_.reset();
    device_.reset();
    Nalvex::NativeEnvironment::Clear();
    Nalvex::AndroidBridge::Release();
    engine::Application::SetPersistentDataPath({});
  }

  std::filesystem::path dataDir_;
  Nalvex::DesktopSdkConfig sdk_;
  std::shared_ptr<Nalvex::DesktopSdkSimulator> device_;
  std::unique_ptr<engine::Runtime> runtime_;
  bool booted_ = false;
};
