#pragma once

#include <functional>
#include <memory>

#include "engine/reactive/IObservable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/routine/Routine.h"
#include "game/core/GameState.h"
// Names the services only: they are held by pointer, so a change to one rebuilds only its users.
#include "game/core/Service.h"
#include "game/core/ZorvSingletonComponent.h"

// The root of the running game, placed in the Loading scene and kept for the whole process. It
// owns one instance of every service, drives the start-up steps in their fixed order (culture,
// key-file copy, databases, master data, caches), saves when the app goes to the background, and
// resets the start-up when the debug menu asks for a reboot.
//
// Code reaches the services through Service::Player() etc. at the point of use, never through
// these fields, and never keeps one across a reboot: building the caches replaces most of them.
class ZorvGameManager : public ZorvSingletonComponent<ZorvGameManager> {
 public:
  std::unique_ptr<::PlayerService> PlayerService;
  std::unique_ptr<::AdService> AdService;
  std::unique_ptr<::ParameterService> ParameterService;
  std::unique_ptr<::WordService> WordService;
  std::unique_ptr<::VersionService> VersionService;
  std::unique_ptr<::AnalyticsService> AnalyticsService;
  std::unique_ptr<::ReviewService> ReviewService;
  std::unique_ptr<::PushService> PushService;
  std::unique_ptr<::SkinService> SkinService;
  std::unique_ptr<::PlayerClearStageService> PlayerClearStageService;
  std::unique_ptr<::StageService> StageService;
  std::unique_ptr<::GDPRService> GDPRService;

  ZorvGameManager();
  ~ZorvGameManager() override;

  // Start-up, step 1: culture, key-file copy, and step 2 scheduled 0.1 s later.
  void InitSetting();
  // Step 2: frame rate, player database, the first services.
  void InitInvoke();
  // Steps 1 and 2 as one sequence: step 2 runs as soon as the key file is on disk, instead of
  // after the fixed delay.
  engine::Routine InitSettingInOrder();
  // Step 3: imports the masters; does nothing before step 2 or after start-up finished.
  void LoadMasterDataAsync(std::function<void()> failedCB);
  // Step 4, once the masters are in: caches and services, once.
  void CasheData();
  // Resets the start-up flags; the caller then loads the Loading scene again.
  void Reboot();

  // Going to the background also pauses a race that is being played (PauseRace).
  void OnApplicationPause(bool PauseStatus) override;
  // The window lost the focus: a race that is being played pauses (PauseRace). Regaining it
  // does not resume: the player goes on with the resume button.
  void OnApplicationFocus(bool hasFocus) override;
  // During a race (the in-game state is Play, as RaceStatus tells it): the race stands still
  // (GameStandstill's FocusLost), the player's data is saved, and InGamePauseChanges tells true.
  // A race that an open offer or the exit dialog already holds is only saved. Outside a race, or
  // while paused, nothing.
  void PauseRace();
  // Goes on exactly where the race stopped (unless another reason still holds it), and false told.
  void ResumeRace();
  // Whether a race is paused, the current value first: the in-game screen shows its resume
  // button while it is true.
  engine::IObservable<bool> InGamePauseChanges() const { return inGamePause_.AsObservable(); }
  // A desktop window can be closed without going to the background first: what waits for the
  // next save (the item gauge, the game-start stamp) is written here (GameQuit::SaveProgress),
  // unless MayQuit has just saved it.
  void OnApplicationQuit() override;
  // The window asks before it ends the game: true when everything is saved (GameQuit) or the
  // player chose to quit anyway. Otherwise the player is asked to try again or quit anyway, and
  // the game goes on until they choose.
  bool MayQuit();
  engine::Routine OnResume();
  // Asks the time server and resumes once the request has been answered either way; a readable
  // answer sets the game clock and the maintenance flag.
  engine::Routine SyncServerTime(std::function<void()> failedCB);
  // Boot, after step 2: the server-time synchronisation when a time server is configured. A
  // failure is logged and leaves the device clock. Does nothing without an address.
  engine::Routine SyncConfiguredServerTime();
  // Boot, before step 3: the master download when a master server is configured; step 3 then
  // imports the downloaded masters, or the shipped ones when the download failed. Does nothing
  // without an address.
  engine::Routine DownloadConfiguredMasterData();

  // The wanted engine time scale. It reaches the engine only once the caches exist, so a scale
  // set during start-up takes effect when start-up completes.
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float value);

  bool HasMasterCashe() const { return hasMasterCashe_; }
  void SetHasMasterCashe(bool value) { hasMasterCashe_ = value; }
  bool IsReboot() const { return isReboot_; }
  void SetIsReboot(bool value) { isReboot_ = value; }
  bool IsAssetBundleMode() const { return isAssetBundleMode_; }
  void SetIsAssetBundleMode(bool value) { isAssetBundleMode_ = value; }
  bool IsInMaintenance() const { return isInMaintenance_; }
  void SetIsInMaintenance(bool value) { isInMaintenance_ = value; }
  bool IsInitialized() const { return isInitialized_; }
  void SetIsInitialized(bool value) { isInitialized_ = value; }
  bool IsInGamePause() const { return inGamePause_.Value(); }
  void SetIsInGamePause(bool value) { inGamePause_.SetValue(value); }
  // Step 2 has run.
  bool IsSetting() const { return isSetting_; }

  static constexpr double kInitInvokeDelaySeconds = 0.1;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // A race is being played: the in-game state last told is Play.
  bool IsRaceRunning() const { return raceState_ == GameState::Play; }
  void OnGameStateChanged(GameState state);
  void SetProcessCulture();
  // The data manager's answer to step 3: builds the caches and marks start-up complete.
  void OnMasterDataLoaded();
  void CreateFirstServices();
  void CreateCachedServices();

  bool hasMasterCashe_ = false;
  bool isReboot_ = false;
  bool isAssetBundleMode_ = false;
  bool isInMaintenance_ = false;
  bool isInitialized_ = false;
  engine::ReactiveProperty<bool> inGamePause_{false};
  GameState raceState_ = GameState::None;
  float timeScale_ = 1.0f;
  bool isSetting_ = false;
  bool savedForQuit_ = false;
  bool quitAnyway_ = false;
};
