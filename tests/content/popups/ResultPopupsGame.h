#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/GameContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Ui.h"
#include "game/core/GlobalSceneName.h"
#include "game/core/Service.h"
#include "game/popups/ResultPopups.h"
#include "game/sdk/AndroidBridge.h"
#include "game/sdk/NativeEnvironment.h"
#include "game/sdk/desktop/DesktopSdkSimulator.h"
#include "game/services/ParameterService.h"
#include "game/services/PlayerService.h"
#include "tests/support/TempDir.h"

// The real game booted headless through its Loading scene on a real database in a temporary
// folder, standing in the race scene with the result dialogs' routines on a scene object, the
// publisher's device side played by the desktop simulator as the command line would set it.
// Restart() ends the run without a save and boots again on the same folder, as a new process.
class ResultPopupsGame {
 public:
  static constexpr double kFrame = 1 / 60.0;

  explicit ResultPopupsGame(Nalvex::DesktopSdkConfig sdk = {}) : sdk_(std::move(sdk)) {
    engine::Application::SetPersistentDataPath(dir.path());
    GameContent::Register();
    Boot();
  }
  ~ResultPopupsGame() {
    runtime_.reset();
    Nalvex::NativeEnvironment::Clear();
    Nalvex::AndroidBridge::Release();
    engine::Application::SetPersistentDataPath({});
  }

  void Restart() {
    runtime_.reset();
    engine::PlayerPrefs::Reload();
    Boot();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) runtime_->Step(kFrame);
  }
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }
  // Presses a control as the pointer would, then lets a frame pass.
  bool Click(const std::string& nameOrPath) {
    const bool clicked = engine::Ui::Click(nameOrPath);
    Step();
    return clicked;
  }
  // The path of a control inside an open dialog: "ClearPopup/Window/CloseBtn".
  static std::string Dialog(const std::string& inside) { return "ZorvPopupManager/Root/" + inside; }
  static bool Shown(const std::string& nameOrPath) {
    const engine::GameObject* object = engine::GameObject::Find(nameOrPath);
    return object && object->activeInHierarchy();
  }
  static void SetParam(const std::string& keyword, float value) { Service::Param()->ParameterDict[keyword] = value; }
  static PlayerService& Player() { return *Service::Player(); }
  bool InRaceScene() const { return engine::SceneManager::GetActiveScene().name() == GlobalSceneName::InGame; }

  // Runs a result routine on the scene's host to its end or for at most `seconds`.
  void Start(engine::Routine routine) { host->StartRoutine(std::move(routine)); }

  engine::Runtime& runtime() { return *runtime_; }
  const std::shared_ptr<Nalvex::DesktopSdkSimulator>& device() const { return device_; }

  TempDir dir;
  ResultPopups* host = nullptr;

 private:
  void Boot() {
    device_ = Nalvex::DesktopSdkSimulator::Install(sdk_);
    runtime_ = std::make_unique<engine::Runtime>();
    engine::SceneManager::LoadScene(GlobalSceneName::Loading);
    for (int frame = 0; frame < 180 && !InRaceScene(); ++frame) runtime_->Step(kFrame);
    ASSERT_TRUE(InRaceScene()) << "the boot did not reach the race scene";
    Step();
    host = engine::GameObject::Create("ResultPopups")->AddComponent<ResultPopups>();
  }

  Nalvex::DesktopSdkConfig sdk_;
  std::shared_ptr<Nalvex::DesktopSdkSimulator> device_;
  std::unique_ptr<engine::Runtime> runtime_;
};
