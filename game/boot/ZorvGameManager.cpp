#include "game/boot/ZorvGameManager.h"

#include <clocale>
#include <locale>
#include <memory>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/routine/Wait.h"
#include "engine/tween/TweenManager.h"
#include "game/boot/BootProgress.h"
#include "game/boot/GameQuit.h"
#include "game/core/GD.h"
#include "game/core/GameStandstill.h"
#include "game/core/GlobalParameter.h"
#include "game/core/RaceStatus.h"
#include "game/core/Service.h"
#include "game/core/URL.h"
#include "game/data/ServerTimeRequest.h"
#include "game/data/VersionService.h"
#include "game/data/ZorvDataManager.h"
#include "game/services/AdService.h"
#include "game/services/AnalyticsService.h"
#include "game/services/GDPRService.h"
#include "game/services/ParameterService.h"
#include "game/services/PlayerClearStageService.h"
#include "game/services/PlayerService.h"
#include "game/services/PlayerSettings.h"
#include "game/services/PushService.h"
#include "game/services/ReviewService.h"
#include "game/services/SkinService.h"
#include "game/services/StageService.h"
#include "game/services/WordService.h"
#include "game/util/ZorvDebug.h"

ZorvGameManager::ZorvGameManager() = default;
ZorvGameManager::~ZorvGameManager() = default;

void ZorvGameManager::Awake() {
  ZorvSingletonComponent::Awake();
  if (instance.get() != this) return;
  RaceStatus::States().Subscribe([this](GameState state) { OnGameStateChanged(state); }).AddTo(this);
  // A stage's result is booked before its end is told: the copy a damaged database can go back
  // to follows the player stage by stage.
  RaceStatus::StageEnds()
      .Subscribe([](const StageEndReport&) {
        if (auto data = GD::I()) data->KeepLastGoodCopy();
      })
      .AddTo(this);
  engine::Application::SetQuitRequestHandler([] {
    ZorvGameManager* manager = instance.get();
    return manager == nullptr || manager->MayQuit();
  });
}

void ZorvGameManager::OnDestroy() {
  if (instance.get() == this) engine::Application::SetQuitRequestHandler({});
}

bool ZorvGameManager::MayQuit() {
  if (!isInitialized_ || quitAnyway_) return true;
  const auto unsaved = GameQuit::SaveProgress();
  if (!unsaved) {
    savedForQuit_ = true;
    return true;
  }
  const engine::Ref<ZorvGameManager> self = this;
  const bool asked = GameQuit::AskAboutUnsavedProgress(
      *unsaved, [] { engine::Application::Quit(); },
      [self] {
        if (self) self->quitAnyway_ = true;
        engine::Application::Quit();
      });
  // Without a box to ask in, the game ends as it would have.
  return !asked;
}

void ZorvGameManager::InitSetting() {
  SetProcessCulture();
  if (auto data = GD::I()) StartRoutine(data->CopyDataFile());
  Invoke([this] { InitInvoke(); }, kInitInvokeDelaySeconds);
}

engine::Routine ZorvGameManager::InitSettingInOrder() {
  SetProcessCulture();
  if (auto data = GD::I()) co_await data->CopyDataFile();
  InitInvoke();
}

void ZorvGameManager::InitInvoke() {
  engine::Application::SetTargetFrameRate(GlobalParameter::Fps);
  // Tweens of this runtime play as soon as they are made.
  engine::tween::TweenManager::ForCurrentRuntime();
  // The player database needs the key file that InitSetting started copying. Without it the
  // start-up goes no further: the game stays on the loading screen, and the database file, which
  // the data manager has named in the log, is left as it is.
  auto data = GD::I();
  if (data == nullptr || !data->InitPlayerDAO()) {
    ZorvDebug::LogError("[ZorvGameManager] the player database is not open; start-up stops here");
    return;
  }
  CreateFirstServices();
  isSetting_ = true;
}

void ZorvGameManager::LoadMasterDataAsync(std::function<void()> failedCB) {
  if (!isSetting_ || isInitialized_) return;
  Service::Player()->SetMasterEnv();
  // Once the masters are in: caches and services, then start-up is complete.
  if (auto data = GD::I())
    data->LoadMasterData(failedCB, [manager = engine::Ref<ZorvGameManager>(this)] {
      if (manager) manager->OnMasterDataLoaded();
    });
}

void ZorvGameManager::OnMasterDataLoaded() {
  CasheData();
  isInitialized_ = true;
}

void ZorvGameManager::CasheData() {
  if (hasMasterCashe_) return;
  Service::Version()->RefreshAppVersion();
  if (auto data = GD::I()) {
    data->CachePlayerData();
    data->CacheMasterData();
  }
  // The parameter and word services read the caches in their constructors.
  CreateCachedServices();
  // The player's sound, vibration and light-mode settings hold from the first frame on.
  PlayerSettings::ApplyAll();
  hasMasterCashe_ = true;
  isReboot_ = false;
  GameStandstill::SetRunningScale(timeScale_);
}

void ZorvGameManager::Reboot() {
  isInitialized_ = false;
  hasMasterCashe_ = false;
  isReboot_ = true;
  isSetting_ = true;
  // Cleared here rather than with the caches: the boot asks the time server before it builds
  // them, and that answer must stand.
  isInMaintenance_ = false;
}

void ZorvGameManager::OnApplicationPause(bool PauseStatus) {
  if (!isInitialized_) return;
  Service::Push()->DeleteLocalPush();
  auto data = GD::I();
  if (data == nullptr || data->PlayerDAO() == nullptr) {
    ZorvDebug::Log("OnApplicationPause: skipped while the player record is not ready");
    return;
  }
  if (PauseStatus) {
    ZorvDebug::Log("OnApplicationPause: to the background");
    PauseRace();
    Service::Push()->SetLocalPush();
    // The system may end a game in the background without a word: the save is waited for.
    GD::M()->SavePlayerData();
    GD::M()->FinishSaves();
    engine::PlayerPrefs::Save();
  } else {
    ZorvDebug::Log("OnApplicationPause: back from the background");
    StartRoutine(OnResume());
  }
}

engine::Routine ZorvGameManager::OnResume() { co_return; }

void ZorvGameManager::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) PauseRace();
}

void ZorvGameManager::PauseRace() {
  if (!isInitialized_ || IsInGamePause() || !IsRaceRunning()) return;
  auto data = GD::I();
  if (data != nullptr && data->PlayerDAO() != nullptr) GD::M()->SavePlayerData();
  // An offer or the exit dialog on screen holds the race already, and ends that hold itself.
  if (GameStandstill::IsHeld()) return;
  GameStandstill::Hold(StandstillReason::FocusLost);
  SetIsInGamePause(true);
}

void ZorvGameManager::ResumeRace() {
  if (!IsInGamePause()) return;
  GameStandstill::Release(StandstillReason::FocusLost);
  SetIsInGamePause(false);
}

void ZorvGameManager::OnGameStateChanged(GameState state) {
  raceState_ = state;
  // A race that ended or a new one set up while paused must not start frozen.
  if (state != GameState::Play) ResumeRace();
}

void ZorvGameManager::OnApplicationQuit() {
  if (!isInitialized_ || savedForQuit_) return;
  GameQuit::SaveProgress();
}

engine::Routine ZorvGameManager::SyncServerTime(std::function<void()> failedCB) {
  // Shared with the callbacks, which may arrive after this routine has ended with its object.
  auto answered = std::make_shared<bool>(false);
  ServerTimeRequest::GetServerTimeAsync(
      [answered, self = engine::Ref<ZorvGameManager>(this)](bool maintenance) {
        *answered = true;
        if (self) self->SetIsInMaintenance(maintenance);
      },
      [answered, failedCB = std::move(failedCB)] {
        *answered = true;
        if (failedCB) failedCB();
      });
  auto answer = engine::Wait::Until([answered] { return *answered; });
  co_await answer;
}

engine::Routine ZorvGameManager::SyncConfiguredServerTime() {
  if (!isSetting_ || URL::SERVER_TIME_URL.empty()) co_return;
  auto synced = std::make_shared<bool>(true);
  std::function<void()> onFailed = [synced] {
    *synced = false;
    ZorvDebug::LogError(
        "[ZorvGameManager] the time server gave no usable answer; the game clock follows the "
        "device clock");
  };
  auto sync = SyncServerTime(std::move(onFailed));
  co_await sync;
  BootProgress::Report("SyncServerTime", {{"synced", *synced ? 1 : 0}});
}

engine::Routine ZorvGameManager::DownloadConfiguredMasterData() {
  if (!isSetting_ || isInitialized_ || URL::MASTER_URL.empty()) co_return;
  if (!GD::I()) co_return;
  // The download address names the player's master environment.
  Service::Player()->SetMasterEnv();
  auto download = GD::I()->DownloadMasterData();
  co_await download;
  const bool downloaded = GD::I() && GD::I()->IsMasterDataDownloaded();
  BootProgress::Report("DownloadMasterData", {{"downloaded", downloaded ? 1 : 0}});
}

void ZorvGameManager::SetTimeScale(float value) {
  timeScale_ = value;
  if (hasMasterCashe_) GameStandstill::SetRunningScale(value);
}

void ZorvGameManager::SetProcessCulture() {
  // Every number formatted or parsed afterwards uses the period as decimal separator.
  std::setlocale(LC_ALL, "C");
  std::locale::global(std::locale::classic());
}

void ZorvGameManager::CreateFirstServices() {
  VersionService = std::make_unique<::VersionService>();
  AnalyticsService = std::make_unique<::AnalyticsService>();
  GDPRService = std::make_unique<::GDPRService>();
  PlayerService = std::make_unique<::PlayerService>();
}

void ZorvGameManager::CreateCachedServices() {
  // Version, analytics and consent stay: they hold no cached master data.
  PlayerService = std::make_unique<::PlayerService>();
  ParameterService = std::make_unique<::ParameterService>();
  WordService = std::make_unique<::WordService>();
  AdService = std::make_unique<::AdService>();
  ReviewService = std::make_unique<::ReviewService>();
  PushService = std::make_unique<::PushService>();
  SkinService = std::make_unique<::SkinService>();
  StageService = std::make_unique<::StageService>();
  PlayerClearStageService = std::make_unique<::PlayerClearStageService>();
}
