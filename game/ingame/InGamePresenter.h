#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/GameState.h"
#include "game/core/IRaceStateProvider.h"
#include "game/core/RaceEvent.h"
#include "game/core/StageEndReport.h"
#include "game/race/character/IInGamePresenter.h"

class CharacterPresenter;
class InGameModel;
class InGameView;

// Runs one attempt at a stage in the race scene. It chooses the order and the stage, has the
// model build them, starts the race from the start button (or once the reward-item video was
// watched), follows the race's events and moves the game state:
//
//   None --start--> Play --"GameOver"--> GameOver
//                        --"NPCClear"--> Lose
//                        --"Finish"----> Finish --"ChallengeStart"/"ChallengeEnd"--> Finish
//                                               --"Clear"--> Clear
//
// ("Key" counts in every state; any other event outside its state is ignored). It books the
// stage's rewards, asks for the game-over advertisement, and runs the view's result routines,
// after which the race scene is loaded again: a retry, or the next stage.
class InGamePresenter : public engine::Behaviour, public IInGamePresenter, public IRaceStateProvider {
 public:
  // Set in the scene.
  engine::Ref<InGameView> _view;

  ~InGamePresenter() override;

  void Init();
  void Bind();
  void SetEvent();
  void StartGameSdk();
  void ShowMaxPowerPopup() override;
  void HideMaxPowerPopup() override;

  engine::Routine GameOverAsync();
  engine::Routine LoseAsync();
  // How long the user's fall into a deadly object plays, and how long the rival that won is
  // shown at the line, before the game-over dialog.
  static constexpr float kFallSeconds = 1.0f;
  static constexpr float kWinnerShownSeconds = 1.5f;
  engine::Routine ClearAsync();
  engine::Routine ClearAsyncTestA();
  engine::Routine ReopenChestAsync();

  // The race as onlookers see it (GameReport::RaceState while the scene lives).
  std::optional<int32_t> Order() const override;
  std::optional<RaceRunnerState> User() const override;
  std::vector<RaceRunnerState> Rivals() const override;

  // Null until Init has chosen a stage (and when there is no stage to play at all).
  InGameModel* Model() const { return _model.get(); }

  // Whether a game over or a loss asks for a full-screen advertisement: every `interval`-th one
  // since the last reset (the interval truncated; 0 never).
  static bool ShouldRequestGameOverAd(int32_t gameOverCount, float interval);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void PlayFall(CharacterPresenter& user);
  std::string WinnerName() const;
  static constexpr glm::vec3 kFallDrop{0.0f, -1.2f, 0.6f};
  // Tipped forward this far (degrees) as it falls.
  static constexpr float kFallPitch = 75.0f;
  void OnRaceEvent(RaceEvent event);
  void OnGameOver();
  void OnNPCClear();
  void OnFinish();
  void OnChallengeStart();
  void OnChallengeEnd();
  void OnClear();
  void OnKey();
  void BookClear();
  // The judge's grade of the user, when the stage has a judge that graded it.
  std::optional<std::string> JudgePose() const;
  void StartAction();
  void OnStartButton();
  void OnRewardItemButton();
  void OnResumeButton();
  void SetGameState(GameState state);
  void TellGameState(GameState state);
  void CountGameOverAndAskForAd();
  void StartGoalGimmick();
  void ReportStageEnd(StageEndReport::Result result);
  void ReloadScene();
  int32_t UserItemCount() const;

  std::unique_ptr<InGameModel> _model;
};
