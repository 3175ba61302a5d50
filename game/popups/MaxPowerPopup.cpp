/*
 * Offers a full item stock during a race, on a timer that starts again after an answer. Init keeps
 * the model, starts the wait and wires the buttons; the wait ends in Open, which shows the panel
 * and holds the race. Yes fills the character after a video, no declines, and both end in
 * ComeBackLater, which closes the panel and begins the next wait. A race state other than None or
 * Play stops the cycle.
 */
#include "game/popups/MaxPowerPopup.h"

#include "engine/routine/Wait.h"
#include "game/core/GameReport.h"
#include "game/core/GameStandstill.h"
#include "game/core/RaceStatus.h"
#include "game/core/Service.h"
#include "game/race/character/CharacterModel.h"
#include "game/race/character/CharacterPresenter.h"
#include "game/race/view/CharacterView.h"
#include "game/sdk/NalvexManager.h"
#include "game/services/PlayerService.h"

namespace {

template <class T>
void SetShown(const engine::Ref<T>& component, bool shown) {
  if (component) component->gameObject()->SetActive(shown);
}

int CurrentStageNum() {
  const PlayerService* player = Service::Player().get();
  return player ? player->CurrentStageNum() : 0;
}

bool OnOppoOrVivo(NalvexManager& sdk) { return sdk.GetOppoChannel() || sdk.GetVivoChannel(); }

}  // namespace

void MaxPowerPopup::KeepModel(CharacterPresenter* model) {
  // The first model given stays; later calls cannot replace it while it is set.
  if (!_model) _model = model;
}

void MaxPowerPopup::Init(CharacterPresenter* model) {
  KeepModel(model);
  RestartTimer();
  OpenMaxPower();
  // Init may be called again to restart the wait, but a second binding would run the answers twice
  // per tap.
  if (bound_) return;
  bound_ = true;
  if (_yesBtn) _yesBtn->onClick.AddListener([this] { OnYes(); });
  if (_noBtn) _noBtn->onClick.AddListener([this] { OnNo(); });
}

void MaxPowerPopup::StartTimer(CharacterPresenter* model) {
  KeepModel(model);
  if (_model) _model->isStartTimer = true;
}

void MaxPowerPopup::OpenMaxPower() {
  if (!_model || !_model->isCanMaxPower) return;
  Open();
  // Cleared so that a later Init does not open the panel on the same flag.
  _model->isCanMaxPower = false;
}

void MaxPowerPopup::Open() {
  if (!panel || panel->activeSelf() || raceEnded_) return;
  if (NalvexManager* sdk = NalvexManager::instance.get(); sdk && OnOppoOrVivo(*sdk)) {
    sdk->OnShowAdPlaque(kInterstitial, CurrentStageNum());
  }
  panel->SetActive(true);
  GameReport::PopupShown(kReportName);
  // No is held back at first; OpenNoBtn brings it in after the delay.
  SetShown(_noBtn, false);
  StartRoutine(OpenNoBtn());
  HoldRace();
}

void MaxPowerPopup::Close() {
  if (panel && panel->activeSelf()) {
    panel->SetActive(false);
    GameReport::PopupHidden(kReportName);
  }
  // Outside the check above, so a hold is given back even if the panel was already inactive.
  ReleaseRace();
  SetShown(_noBtn, false);
}

engine::Routine MaxPowerPopup::OpenWithTime() {
  // Read once as the wait begins, so a changed time counts from the next round; without a model it
  // is 0 seconds.
  const float wait = _model ? _model->waiteTime : 0.0f;
  co_await engine::Wait::Seconds(wait);
  Open();
}

engine::Routine MaxPowerPopup::OpenNoBtn() {
  // Counted in real time, so a stopped game clock does not delay the button.
  co_await engine::Wait::SecondsRealtime(kNoButtonDelaySeconds);
  if (IsOpen()) SetShown(_noBtn, true);
}

// The answer is checked against the panel still being open, so two taps, or one answer given
// to two waiting requests, fill the character once.
void MaxPowerPopup::OnYes() {
  if (!IsOpen()) return;
  NalvexManager* sdk = NalvexManager::instance.get();
  if (!sdk) return;
  // The answer may come after this popup is gone, so the callback holds a reference it can test
  // instead of a bare this.
  engine::Ref<MaxPowerPopup> self = this;
  sdk->OnShowAd(kRewardPosition, [self] {
    if (self && self->IsOpen()) self->GrantMaxPower();
  });
}

void MaxPowerPopup::GrantMaxPower() {
  if (NalvexManager* sdk = NalvexManager::instance.get()) sdk->OnTjCustom("ad_video_ready", "ad_pos", kRewardPosition);
  if (_model && _model->Model) {
    _model->Model->SetItemCount(_model->Model->MaxStockItemCount);
    if (CharacterView* view = _model->View()) view->ChangeBodyToMax();
  }
  ComeBackLater();
}

void MaxPowerPopup::OnNo() {
  if (!IsOpen()) return;
  NalvexManager* sdk = NalvexManager::instance.get();
  // On the Oppo and Vivo channels Open has already asked for this ad, so declining asks for it
  // only elsewhere.
  if (sdk && !OnOppoOrVivo(*sdk)) sdk->OnShowAdPlaque(kInterstitial, CurrentStageNum());
  ComeBackLater();
}

void MaxPowerPopup::ComeBackLater() {
  Close();
  RestartTimer();
}

void MaxPowerPopup::RestartTimer() {
  // Stopping the old wait first keeps at most one pending.
  timer_.Stop();
  timer_ = StartRoutine(OpenWithTime());
}

void MaxPowerPopup::Awake() {
  RaceStatus::States().Subscribe([this](GameState state) { OnGameStateChanged(state); }).AddTo(this);
}

// The offer belongs to the race being played: once the goal is reached or the race is lost it
// goes, and its timer with it, so it never opens over a result dialog however long that stays.
void MaxPowerPopup::OnGameStateChanged(GameState state) {
  // None and Play allow the offer again, but do not restart its timer.
  raceEnded_ = state != GameState::None && state != GameState::Play;
  if (!raceEnded_) return;
  timer_.Stop();
  Close();
}

void MaxPowerPopup::HoldRace() {
  // The flag pairs one hold with one release, so Close and OnDisable can both release without
  // doing it twice.
  if (pausedRace_) return;
  GameStandstill::Hold(StandstillReason::MaxPowerOffer);
  pausedRace_ = true;
}

void MaxPowerPopup::ReleaseRace() {
  if (!pausedRace_) return;
  GameStandstill::Release(StandstillReason::MaxPowerOffer);
  pausedRace_ = false;
}

// Leaving the screen with the offer open must not leave the race standing still.
void MaxPowerPopup::OnDisable() { ReleaseRace(); }
