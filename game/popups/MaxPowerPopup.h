#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/ui/Button.h"
#include "game/core/GameState.h"

class CharacterPresenter;

// The offer during the race: every so often the race stands still and the player may watch a
// video to fill the character to its maximum power. The refuse button appears after 2 s of
// real time. Part of the in-game screen, which starts its timer and activates it.
//
//   maxPower->StartTimer(user);                                  // when the race starts
//   maxPower->gameObject()->SetActive(true); maxPower->Init(user);  // when the offer may come
class MaxPowerPopup : public engine::Behaviour {
 public:
  static constexpr const char* kRewardPosition = "buff_mfzs";
  static constexpr const char* kReportName = "MaxPowerPopup";
  static constexpr const char* kInterstitial = "activity_fail";
  static constexpr double kNoButtonDelaySeconds = 2.0;

  void Init(CharacterPresenter* model);
  void StartTimer(CharacterPresenter* model);
  // Opens at once when the character's flag allows it, and clears the flag.
  void OpenMaxPower();
  // Shows the panel and stops the race; nothing when it is shown already, or once the race
  // has ended (after the goal, over a result dialog).
  void Open();
  // Hides the panel (resuming the race) and the refuse button.
  void Close();
  // Waits the character's period of game time, then opens.
  engine::Routine OpenWithTime();
  // Shows the refuse button after 2 s of real time, also while the race stands still.
  engine::Routine OpenNoBtn();

  bool IsOpen() const { return panel && panel->activeSelf(); }
  CharacterPresenter* Model() const { return _model.get(); }

  // Set by the template.
  engine::Ref<engine::GameObject> panel;
  engine::Ref<CharacterPresenter> _model;
  engine::Ref<engine::Button> _yesBtn;
  engine::Ref<engine::Button> _noBtn;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void KeepModel(CharacterPresenter* model);
  void OnYes();
  void OnNo();
  void GrantMaxPower();
  void ComeBackLater();
  // One timer at a time brings the offer back.
  void RestartTimer();
  void OnGameStateChanged(GameState state);
  void HoldRace();
  void ReleaseRace();

  bool bound_ = false;
  // The race was stopped by this offer and is to be resumed by it.
  bool pausedRace_ = false;
  // The in-game state last told is past the race (the goal reached, the race lost).
  bool raceEnded_ = false;
  engine::RoutineHandle timer_;
};
