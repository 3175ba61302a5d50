#pragma once

#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "content/GameContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Ui.h"
#include "game/core/GD.h"
#include "game/core/GlobalSceneName.h"
#include "game/core/Service.h"
#include "game/data/ZorvDataManager.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/data/entity/PlayerEntity.h"
#include "game/sdk/AndroidBridge.h"
#include "game/sdk/NativeEnvironment.h"
#include "game/sdk/desktop/DesktopSdkSimulator.h"
#include "game/services/ParameterService.h"
#include "game/services/platform/AnalyticsSdk.h"
#include "game/services/platform/MemoryAnalyticsSdk.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

// The real game booted through its Loading scene on a real encrypted database in a temporary
// folder, standing in the race scene, with the desktop stand-in for the publisher's device
// answering as `device` says. Restart() ends the run without saving anything and boots again on
// the same folder, as a new process would: what it reads back is what the database file holds.
class DialogGame {
 public:
  static constexpr double kFrame = 1 / 60.0;

  explicit DialogGame(Nalvex::DesktopSdkConfig device = {}) : config_(std::move(device)) {
    engine::Application::SetPersistentDataPath(dir.path());
    engine::Ui::SetScreenSize({540.0f, 960.0f});
    GameContent::Register();
    Boot();
  }
  ~DialogGame() {
    runtime_.reset();
    engine::Time::SetTimeScale(1.0f);
    Nalvex::NativeEnvironment::Clear();
    Nalvex::AndroidBridge::Release();
    engine::Application::SetPersistentDataPath({});
  }

  void Restart() {
    runtime_.reset();
    Nalvex::NativeEnvironment::Clear();
    Nalvex::AndroidBridge::Release();
    engine::PlayerPrefs::Reload();
    Boot();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) runtime_->Step(kFrame);
  }
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }

  static ZorvDataManagerModel& Model() { return *GD::M(); }
  static PlayerEntity& Record() { return GD::M()->PlayerEntity.Value(); }
  static void SetParam(const std::string& keyword, float value) { Service::Param()->ParameterDict[keyword] = value; }

  // How many "ad_video_ready" events the device has been sent for the position.
  int VideoRewardsReported(const std::string& position) const {
    int n = 0;
    for (const auto& call : device->calls()) {
      if (call.method != "TJCustomEvent" || call.args.size() < 2) continue;
      const auto* id = std::get_if<std::string>(&call.args[0]);
      const auto* fields = std::get_if<Nalvex::NativeMap>(&call.args[1]);
      if (id && *id == "ad_video_ready" && fields && fields->count("ad_pos") && fields->at("ad_pos") == position) ++n;
    }
    return n;
  }
  // Why the last taps did not reach their button, for failure messages.
  std::string ClickNotes() const {
    std::string notes;
    for (const auto& entry : log.Entries()) {
      if (entry.message.find("Ui::Click") != std::string::npos) notes += entry.message + "\n";
    }
    return notes;
  }
  int RewardsSent(const std::string& type) const { return analytics->Count("Reward:" + type); }

  LogCapture log;
  TempDir dir;
  std::shared_ptr<Nalvex::DesktopSdkSimulator> device;
  std::shared_ptr<MemoryAnalyticsSdk> analytics;

 private:
  void Boot() {
    device = Nalvex::DesktopSdkSimulator::Install(config_);
    analytics = std::make_shared<MemoryAnalyticsSdk>();
    analytics->Initialize();
    AnalyticsSdk::Install(analytics);
    runtime_ = std::make_unique<engine::Runtime>();
    engine::SceneManager::LoadScene(GlobalSceneName::Loading);
    for (int frame = 0; frame < 240 && !InRaceScene(); ++frame) runtime_->Step(kFrame);
    ASSERT_TRUE(InRaceScene()) << "the boot did not reach the race scene";
    runtime_->Step(kFrame);
  }
  static bool InRaceScene() { return engine::SceneManager::GetActiveScene().name() == GlobalSceneName::InGame; }

  Nalvex::DesktopSdkConfig config_;
  std::unique_ptr<engine::Runtime> runtime_;
};

inline Nalvex::DesktopSdkConfig Device(std::string channel, bool videoSucceeds = true) {
  Nalvex::DesktopSdkConfig config;
  config.channel = std::move(channel);
  config.videoSucceeds = videoSucceeds;
  config.videoSeconds = 1.0;
  return config;
}
