#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Random.h"
#include "game/core/GD.h"
#include "game/core/GlobalSceneName.h"
#include "game/core/LoadingPresenter.h"
#include "game/core/ParameterService.h"
#include "game/core/Service.h"
#include "game/core/ZorvGameManager.h"
#include "game/data/ZorvDataManager.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/services/platform/AnalyticsSdk.h"
#include "game/services/platform/LocalNotifications.h"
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
  }

  std::unique_ptr<engine::Runtime> runtime_;
};

// A recording analytics back-end, installed for the life of the test.
class RecordedAnalytics : public IAnalyticsSdk {
 public:
  struct Event {
    std::string id;
    std::optional<double> value;
  };
  void Initialize() override { ++initializations; }
  void SendDesignEvent(const std::string& eventId, std::optional<double> value) override {
    events->push_back({eventId, value});
  }
  static std::shared_ptr<std::vector<Event>> Install() {
    auto events = std::make_shared<std::vector<Event>>();
    auto backend = std::make_unique<RecordedAnalytics>();
    backend->events = events;
    AnalyticsSdk::Set(std::move(backend));
    return events;
  }

  std::shared_ptr<std::vector<Event>> events;
  int initializations = 0;
};

// A recording local-notification back-end.
class RecordedNotifications : public ILocalNotifications {
 public:
  struct Log {
    std::vector<NotificationChannel> channels;
    std::vector<std::pair<LocalNotification, std::string>> scheduled;
    int scheduledCancels = 0;
    int displayedCancels = 0;
    std::vector<std::string> calls;  // in order
  };
  void RegisterNotificationChannel(const NotificationChannel& channel) override {
    log->channels.push_back(channel);
    log->calls.push_back("channel");
  }
  void SendNotification(const LocalNotification& notification, const std::string& channelId) override {
    log->scheduled.emplace_back(notification, channelId);
    log->calls.push_back("send");
  }
  void CancelAllScheduledNotifications() override {
    ++log->scheduledCancels;
    log->calls.push_back("cancelScheduled");
  }
  void CancelAllDisplayedNotifications() override {
    ++log->displayedCancels;
    log->calls.push_back("cancelDisplayed");
  }
  static std::shared_ptr<Log> Install() {
    auto log = std::make_shared<Log>();
    auto backend = std::make_unique<RecordedNotifications>();
    backend->log = log;
    LocalNotifications::Set(std::move(backend));
    return log;
  }

  std::shared_ptr<Log> log;
};
