#pragma once

#include <functional>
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
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Random.h"
#include "game/core/GAM.h"
#include "game/core/GD.h"
#include "game/core/GlobalSceneName.h"
#include "game/boot/LoadingPresenter.h"
#include "game/services/ParameterService.h"
#include "game/core/Service.h"
#include "game/boot/ZorvGameManager.h"
#include "game/data/ZorvDataManager.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/data/entity/PlayerEntity.h"
#include "game/services/platform/AnalyticsSdk.h"
#include "game/services/platform/LocalNotifications.h"
#include "game/services/platform/MemoryAnalyticsSdk.h"
#include "game/services/platform/MemoryLocalNotifications.h"
#include "game/util/ZorvAudioManager.h"
#include "tests/support/TempDir.h"

// The game booted through its real boot road on a real encrypted database in a temporary
// folder: the Loading scene's managers, the shipped masters imported, every service created,
// the race scene loaded. Restart() ends this run and boots again on the same folder, as a new
// process would.
class BootedGame {
 public:
  static constexpr double kFrame = 1 / 60.0;

  BootedGame() {
    engine::Application::SetPersistentDataPath(dir.path());
    RegisterScenes();
    Boot();
  }
  ~BootedGame() {
    runtime_.reset();
    engine::Application::SetPersistentDataPath({});
  }

  // Ends this run without any save, and boots again on the same folder.
  void Restart() {
    runtime_.reset();
    engine::PlayerPrefs::Reload();
    Boot();
  }

  // Boots up to the race scene.
  void Boot() {
    runtime_ = std::make_unique<engine::Runtime>();
    engine::SceneManager::LoadScene(GlobalSceneName::Loading);
    for (int frame = 0; frame < 120 && engine::SceneManager::GetActiveScene().name() != GlobalSceneName::InGame;
         ++frame) {
      runtime_->Step(kFrame);
    }
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), GlobalSceneName::InGame) << "the boot did not finish";
    GD::I()->FinishLastGoodCopy();  // written on a worker: no test races it for the folder
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) runtime_->Step(kFrame);
  }
  void StepSeconds(double seconds) {
    for (double t = 0; t < seconds; t += kFrame) runtime_->Step(kFrame);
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

  engine::Runtime& runtime() { return *runtime_; }

  TempDir dir;

 private:
  static void RegisterScenes() {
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

  std::unique_ptr<engine::Runtime> runtime_;
};

// Fresh in-memory analytics, initialised, installed for the test.
inline std::shared_ptr<MemoryAnalyticsSdk> InstallMemoryAnalytics() {
  auto sdk = std::make_shared<MemoryAnalyticsSdk>();
  sdk->Initialize();
  AnalyticsSdk::Install(sdk);
  return sdk;
}

// Fresh in-memory local notifications, installed for the test.
inline std::shared_ptr<MemoryLocalNotifications> InstallMemoryNotifications() {
  auto notifications = std::make_shared<MemoryLocalNotifications>();
  LocalNotifications::Install(notifications);
  return notifications;
}
