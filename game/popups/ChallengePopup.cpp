#include "game/popups/ChallengePopup.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/routine/Wait.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/GameReport.h"
#include "game/core/RewardType.h"
#include "game/core/Service.h"
#include "game/race/RaceParam.h"
#include "game/sdk/NalvexManager.h"
#include "game/services/AnalyticsService.h"

namespace {

template <class T>
void SetShown(const engine::Ref<T>& component, bool shown) {
  if (component) component->gameObject()->SetActive(shown);
}

bool AdReady(const char* position) {
  NalvexManager* sdk = NalvexManager::instance.get();
  return sdk && sdk->CheckAdReady(position);
}

}  // namespace

void ChallengePopup::Init() {
  if (!AdReady(kRewardPosition)) SetShown(RewardBtn, false);
  if (StartBtn) {
    pulse_.Kill();
    StartBtn->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    pulse_ = engine::tween::DOScale(*StartBtn->transform(), kPulseScale, kPulseSeconds)
                 .SetLoops(-1, engine::tween::LoopType::Yoyo);
  }
}

void ChallengePopup::Bind(std::function<void()> startChallenge, std::function<void()> endChallenge) {
  startChallenge_ = std::move(startChallenge);
  endChallenge_ = std::move(endChallenge);
  started_ = false;
  closed_ = false;
  if (bound_) return;
  bound_ = true;
  if (StartBtn) StartBtn->onClick.AddListener([this] { OnStart(); });
  if (RewardBtn) RewardBtn->onClick.AddListener([this] { OnReward(); });
  if (CloseBtn) CloseBtn->onClick.AddListener([this] { OnClose(); });
}

engine::Routine ChallengePopup::ShowRewardBtn() {
  // An offer the player cannot take is not shown: without a video the close button follows alone.
  if (AdReady(kRewardPosition)) {
    SetShown(RewardBtn, true);
    retryOffered_ = true;
  }
  co_await engine::Wait::Seconds(RaceParam::Float("show_challenge_popup_close_btn_time"));
  SetShown(CloseBtn, true);
}

void ChallengePopup::OfferRetry() {
  offer_.Stop();
  offer_ = StartRoutine(ShowRewardBtn());
}

void ChallengePopup::HideRewardBtn() {
  offer_.Stop();
  retryOffered_ = false;
  SetShown(RewardBtn, false);
  SetShown(CloseBtn, false);
}

void ChallengePopup::OnStart() {
  if (started_) return;
  started_ = true;
  SetShown(StartBtn, false);
  if (startChallenge_) startChallenge_();
}

// The answer is checked against the offer still being open, so two taps, or one answer given to
// two waiting requests, grant one more spin only once.
void ChallengePopup::OnReward() {
  if (!retryOffered_) return;
  NalvexManager* sdk = NalvexManager::instance.get();
  if (!sdk) return;
  engine::Ref<ChallengePopup> self = this;
  sdk->OnShowAd(kRewardPosition, [self] {
    if (self && self->retryOffered_) self->GrantRetry();
  });
}

void ChallengePopup::GrantRetry() {
  if (NalvexManager* sdk = NalvexManager::instance.get()) sdk->OnTjCustom("ad_video_ready", "ad_pos", kRewardPosition);
  Service::Analytics()->SendRewardType(RewardType::Challenge);
  GameReport::Reward(RewardType::Challenge, 1);
  // The close button goes too: the spin it would walk away from is already under way.
  HideRewardBtn();
  if (startChallenge_) startChallenge_();
}

void ChallengePopup::OnClose() {
  if (closed_) return;
  closed_ = true;
  HideRewardBtn();
  gameObject()->SetActive(false);
  if (endChallenge_) endChallenge_();
}

// The in-game screen shows and hides the dialog by switching it on and off.
void ChallengePopup::OnEnable() { GameReport::PopupShown(kReportName); }

void ChallengePopup::OnDisable() {
  pulse_.Kill();
  GameReport::PopupHidden(kReportName);
}
