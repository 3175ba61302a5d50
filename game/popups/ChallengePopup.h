#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

// The dialog at the challenge point: the pulsing start button spins the roulette; after a spin
// that took items away the reward button offers one more spin for a video, and a little later
// the close button lets the player go on without it. Part of the in-game screen, which shows and
// hides it.
//
//   challengePopup->Init();
//   challengePopup->Bind(startChallenge, endChallenge);
//   challengePopup->gameObject()->SetActive(true);
//   ...  challengePopup->StartRoutine(challengePopup->ShowRewardBtn());   // after a losing spin
class ChallengePopup : public engine::Behaviour {
 public:
  static constexpr const char* kRewardPosition = "rotary_mfzs";
  static constexpr const char* kReportName = "ChallengePopup";
  static constexpr float kPulseScale = 1.2f;
  static constexpr float kPulseSeconds = 1.0f;

  // Hides the reward button when no video is ready; sets the start button pulsing.
  void Init();
  // The in-game screen's wiring: start hides the start button and spins; the reward button
  // plays the video and, once it was watched, reports it, books the Challenge reward, hides the
  // reward and close buttons and spins again; close hides the dialog and goes on. Each button
  // acts once per showing, and the reward is granted at most once per offer.
  void Bind(std::function<void()> startChallenge, std::function<void()> endChallenge);
  // Shows the reward button (when a video is ready), then after
  // "show_challenge_popup_close_btn_time" seconds the close button.
  engine::Routine ShowRewardBtn();
  // Starts ShowRewardBtn on this dialog.
  void OfferRetry();
  void HideRewardBtn();

  // Set by the template.
  engine::Ref<engine::Button> StartBtn;
  engine::Ref<engine::Button> RewardBtn;
  engine::Ref<engine::Button> CloseBtn;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnStart();
  void OnReward();
  void OnClose();
  void GrantRetry();

  std::function<void()> startChallenge_;
  std::function<void()> endChallenge_;
  bool bound_ = false;
  bool started_ = false;
  bool closed_ = false;
  // An offer of one more spin is open: set when the reward button is shown, cleared when it is
  // granted or taken away.
  bool retryOffered_ = false;
  engine::RoutineHandle offer_;
  engine::tween::Tween pulse_;
};
