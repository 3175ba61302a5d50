#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Ui.h"
#include "game/boot/LoadingPresenter.h"
#include "game/boot/ZorvGameManager.h"
#include "game/core/GAM.h"
#include "game/core/GD.h"
#include "game/core/GlobalSceneName.h"
#include "game/core/Service.h"
#include "game/data/ZorvDataManager.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/sdk/AndroidBridge.h"
#include "game/sdk/NativeEnvironment.h"
#include "game/sdk/desktop/DesktopSdkConfig.h"
#include "game/sdk/desktop/DesktopSdkSimulator.h"
#include "game/services/ParameterService.h"
#include "game/util/ZorvAudioManager.h"
#include "tests/support/TempDir.h"
#ifdef PLIMBO_TESTS_WITH_CONTENT
#include "content/GameContent.h"
#endif

// The real game booted headless through the Loading scene on a data folder (a real encrypted
// database), for tests and benchmarks. Restart() ends the process's game without quitting it (as
// a kill would: only what was written is kept) and starts it again on the same folder.
//
// Booted as a player starts it, on a folder and a simulated device, with the game's own scenes
// (in the programs that link content/, which define PLIMBO_TESTS_WITH_CONTENT):
//   BootedGame game(dir.path(), {.channel = "vivo"});
//   game.LoadScene(GlobalSceneName::Skin);
//   game.Click("UnlockSkinBtn");
// Or the game's managers alone, on a folder of its own (`dir`) and the device the process has:
// the Loading scene holds the game and data managers and the loading presenter, the race scene
// is empty, and a test builds what it needs there:
//   BootedGame game;
//   BootedGame::SetParam("move_speed", 5);
// The boot's managers without the game's scenes: the loading scene makes the game, data and
// loading managers, the race scene is empty, and the audio manager's template is a bare one.
inline void RegisterManagersOnlyScenes() {
  engine::SceneManager::RegisterScene(GlobalSceneName::Loading, [](engine::Scene&) {
    engine::GameObject::Create("ZorvGameManager")->AddComponent<ZorvGameManager>();
    engine::GameObject::Create("ZorvDataManager")->AddComponent<ZorvDataManager>();
    engine::GameObject::Create("LoadingPresenter")->AddComponent<LoadingPresenter>();
  });
  engine::SceneManager::RegisterScene(GlobalSceneName::InGame, [](engine::Scene&) {});
  engine::Resources::Register<engine::Prefab>(
      GAM::kTemplatePath, std::make_shared<engine::Prefab>("ZorvAudioManager", [](engine::GameObject& root) {
        root.AddComponent<ZorvAudioManager>();
      }));
}

class BootedGame {
 public:
  static constexpr double kFrame = 1 / 60.0;

  // The managers alone; a boot that does not reach the race scene fails the test.
  BootedGame() : dataDir_(dir.path()) {
    Start();
    EXPECT_TRUE(booted_) << "the boot did not finish";
  }
#ifdef PLIMBO_TESTS_WITH_CONTENT
  // As a player starts it; booted() tells whether the race scene was reached.
  explicit BootedGame(std::filesystem::path dataDir, Nalvex::DesktopSdkConfig sdk = {})
      : dataDir_(std::move(dataDir)), sdk_(std::move(sdk)) {
    Start();
  }
  // One game for the whole process, booted on first use as a player starts it, on a fresh folder
  // and with the log off: a benchmark's, standing in the race scene.
  static BootedGame& Once() {
    static const TempDir folder;
    static const std::unique_ptr<BootedGame> game = [] {
      engine::Log::SetConsoleEnabled(false);
      return std::make_unique<BootedGame>(folder.path());
    }();
    return *game;
  }
#endif
  ~BootedGame() { Stop(); }
  BootedGame(const BootedGame&) = delete;
  BootedGame& operator=(const BootedGame&) = delete;

  bool booted() const { return booted_; }
  engine::Runtime& runtime() { return *runtime_; }
  // The simulated device; only for a game booted as a player starts it.
  Nalvex::DesktopSdkSimulator& device() { return *device_; }

  void Restart() {
    Stop();
    engine::PlayerPrefs::Reload();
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

  static ZorvDataManagerModel& Model() { return *GD::M(); }
  static PlayerEntity& Record() { return GD::M()->PlayerEntity.Value(); }
  static void SetParam(const std::string& keyword, float value) { Service::Param()->ParameterDict[keyword] = value; }

  // The player record as the database holds it now (not the cached one).
  PlayerEntity SavedRecord() {
    PlayerEntity saved;
    GD::I()->GetEntityData("1", saved, PlayerEntity::TableName);
    return saved;
  }
  template <class T>
  std::vector<T> SavedRows() {
    return GD::I()->GetEntityList<T>(T::TableName);
  }

  // The folder of a game that has none given.
  TempDir dir;

 private:
  void Start() {
    engine::Application::SetPersistentDataPath(dataDir_);
    if (sdk_) device_ = Nalvex::DesktopSdkSimulator::Install(*sdk_);
    RegisterScenes();
    runtime_ = std::make_unique<engine::Runtime>();
    engine::SceneManager::LoadScene(GlobalSceneName::Loading);
    for (int frame = 0; frame < 240 && ActiveScene() != GlobalSceneName::InGame; ++frame) runtime_->Step(kFrame);
    booted_ = ActiveScene() == GlobalSceneName::InGame;
    // The boot's copy of the progress is written on a worker: a test that removes the folder
    // while the game runs must not race it.
    if (booted_) GD::I()->FinishLastGoodCopy();
    if (sdk_) Step();
  }
  void Stop() {
    runtime_.reset();
    if (sdk_) {
      device_.reset();
      Nalvex::NativeEnvironment::Clear();
      Nalvex::AndroidBridge::Release();
    }
    engine::Application::SetPersistentDataPath({});
  }

  void RegisterScenes() const {
#ifdef PLIMBO_TESTS_WITH_CONTENT
    if (sdk_) {
      GameContent::Register();
      return;
    }
#endif
    RegisterManagersOnlyScenes();
  }

  std::filesystem::path dataDir_;
  // A player's start: the simulated device of this config and the game's own scenes.
  std::optional<Nalvex::DesktopSdkConfig> sdk_;
  std::shared_ptr<Nalvex::DesktopSdkSimulator> device_;
  std::unique_ptr<engine::Runtime> runtime_;
  bool booted_ = false;
};
