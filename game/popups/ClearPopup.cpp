/*
 * Runs the dialog of a cleared stage: the coins won, a needle sweeping over a half-circle gauge of
 * multipliers, and either result rows or a skin gauge. An Init overload builds the gauge and sets
 * the coins; Update then moves the needle until a press on the reward button stops it, and
 * GrantMultiplier books the extra coins once. The close button starts hidden, and FinishSkinUp
 * shows it when the rows or the skin gauge are done. The phase in muscleRate drives caption,
 * highlight and arrow alike, so they agree.
 */
#include "game/popups/ClearPopup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Numbers.h"
#include "engine/routine/Wait.h"
#include "engine/tween/Ease.h"
#include "engine/tween/UiTweens.h"
#include "game/core/RewardType.h"
#include "game/core/Service.h"
#include "game/data/entity/StageOrderEntity.h"
#include "game/popups/PopupControls.h"
#include "game/popups/RewardedVideo.h"
#include "game/sdk/NalvexManager.h"
#include "game/services/AdService.h"
#include "game/services/AnalyticsService.h"
#include "game/services/ParameterService.h"
#include "game/services/PlayerService.h"
#include "game/services/SkinService.h"
#include "game/services/StageResultBooking.h"
#include "game/services/StageService.h"
#include "game/util/CountMath.h"

namespace {

// Widths that add up to 100 may fall a hair short in floating point.
constexpr float kRateSlack = 1e-4f;

engine::Color RgbColor(int red, int green, int blue) {
  return {static_cast<float>(red) / 255.0f, static_cast<float>(green) / 255.0f, static_cast<float>(blue) / 255.0f,
          1.0f};
}

// The cast cuts off a fraction: a parameter of 2.9 counts as 2.
int IntParam(const std::string& keyword) { return static_cast<int>(Service::Param()->GetParam(keyword)); }

// Folds a growing value into a wave between 0 and length. With length 180, a value of 90 gives 90,
// 180 gives 180, 270 gives 90 again and 360 is back at 0.
float PingPong(float value, float length) {
  const float cycle = std::fmod(std::abs(value), length * 2.0f);
  return length - std::abs(cycle - length);
}

// The % operator keeps the sign of the dividend, so -30 % 100 is -30; adding the divisor makes it
// 70. The divisor must be positive.
int PositiveRemainder(int value, int divisor) {
  const int rest = value % divisor;
  return rest < 0 ? rest + divisor : rest;
}

void SendInGameResult(const char* result) {
  NalvexManager* sdk = NalvexManager::instance.get();
  if (!sdk) return;
  sdk->OnTjCustom("self_InGame", "result", result);
  sdk->OnTjCustom("self_InGame", "level", engine::Numbers::Format(Service::Player()->CurrentStageNum()));
}

}  // namespace

const std::vector<engine::Color> ClearPopup::_colorList = {RgbColor(158, 85, 233), RgbColor(0, 193, 234),
                                                           RgbColor(215, 33, 33), RgbColor(166, 234, 0),
                                                           RgbColor(158, 85, 233)};

// Turns the phase into a percentage of the half circle, then walks the running sum of widths until
// it reaches that place. Phase 0 is place 100, the last segment, and phase 180 is place 0, the
// first. With widths 20, 30 and 50, phase 90 is place 50: the sums run 20, 50, so the result is
// index 1. A place on a border belongs to the earlier segment.
int ClearPopup::SegmentAt(float phase, const std::vector<float>& rates) {
  const float place = (180.0f - PingPong(phase, 180.0f)) / 1.8f;
  float total = 0;
  for (size_t i = 0; i < rates.size(); ++i) {
    total += rates[i];
    if (total + kRateSlack >= place) return static_cast<int>(i);
  }
  // Reached with an empty list, or when the widths fall short of the place by more than the slack.
  // For an empty list 0 is no valid index, so callers check for that before using it.
  return 0;
}

// Fractions of a second are dropped and a negative time counts as zero: 75.9 becomes "01:15s".
std::string ClearPopup::ClearTimeText(float clearTimeSecond) {
  const int seconds = std::max(static_cast<int>(clearTimeSecond), 0);
  return engine::Numbers::FormatPadded(seconds / 60, 2) + ":" + engine::Numbers::FormatPadded(seconds % 60, 2) + "s";
}

// Where the skin gauge starts and ends for this stage, with points already including stagePoints.
// With 100 points a skin, 50 points of which 30 are new run from 20 to 50; 100 points of which 30
// are new run from 70 to 0, which becomes 100. A perSkin of zero or less returns the default span
// and keeps the remainder from dividing by zero.
ClearPopup::GiftSpan ClearPopup::GiftSpanOf(int points, int stagePoints, int perSkin) {
  GiftSpan span;
  if (perSkin <= 0) return span;
  span.start = PositiveRemainder(points - stagePoints, perSkin);
  span.end = PositiveRemainder(points, perSkin);
  // A gauge that has just filled shows full.
  if (span.end <= 0) span.end = perSkin;
  return span;
}

void ClearPopup::OnEnable() {
  if (_skinGaugeparent && !Service::Skin()->IsLockSkinData()) PopupControls::SetShown(_skinGaugeparent.get(), false);
}

void ClearPopup::Update() {
  muscleRate += engine::Time::deltaTime() * _arrowSpeed;
  if (!_activeArrowMove) return;
  UpdateBonusRate();
  UpdateArrowIcon();
}

// The form whose multiplier costs a video, so the roulette is hidden when none is ready. Without a
// stage order the coins come from a parameter. The skin gauge parts are looked up here because
// AnimPopUp writes to them later.
void ClearPopup::Init(const std::optional<StageOrderEntity>& order) {
  if (!RewardedVideo::IsReady(kVideo)) PopupControls::SetShown(_bonusRouletteParent.get(), false);
  SendInGameResult("0");
  _resultMoveTime = Service::Param()->GetParam("show_result_time");
  FindGaugeParts();
  SetUpRoulette();
  SetCoins(order ? order->Coin : IntParam("get_coin_by_beyond_stage_count"));
  if (_rewardBtn) _rewardBtn->onClick.AddListener([this] { OnRewardPressed(true); });
  // isDouble is read when the event runs, not here: once a rewarded video has been answered it is
  // true, and closing asks for no interstitial.
  CloseEvent = [this] {
    Hide();
    Close(!isDouble);
  };
}

// The form with result rows. Its multiplier is granted without a video and its closing never asks
// for an interstitial. SlideResultRows brings the close button back.
void ClearPopup::Init(float clearTimeSecond, int itemCount, const StageOrderEntity& order, const StageEntity& stage) {
  _resultMoveTime = Service::Param()->GetParam("show_result_time");
  if (_stageProgress) _stageProgress->Init(order.Id, stage);
  StageService& stages = *Service::Stage();
  PopupControls::SetText(_itemCount.get(), engine::TrText(kPowerFormat).Arg(itemCount));
  if (_itemCountIcon) _itemCountIcon->SetColor(stages.GetRankColor(stages.GetItemCountRank(itemCount, stage)));
  PopupControls::SetText(_clearTime.get(), ClearTimeText(clearTimeSecond));
  if (_clearTimeIcon) _clearTimeIcon->SetColor(stages.GetRankColor(stages.GetClearTimeRank(clearTimeSecond, stage)));
  SetUpRoulette();
  SetCoins(order.Coin);
  if (_rewardBtn) _rewardBtn->onClick.AddListener([this] { OnRewardPressed(false); });
  CloseEvent = [this] {
    Hide();
    Close(false);
  };
  StartRoutine(SlideResultRows());
}

// The parts are found by their child paths, so renaming those objects in the template leaves the
// fields unset and the gauge no longer moves.
void ClearPopup::FindGaugeParts() {
  if (!_skinGaugeparent) return;
  if (engine::Transform* bar = _skinGaugeparent->transform()->Find("SkinGaugeBack/SkinGaugeImage")) {
    _skinGauge = bar->gameObject()->GetComponent<engine::Image>();
  }
  if (engine::Transform* text = _skinGaugeparent->transform()->Find("SkinGaugeBack/Text")) {
    _skinText = text->gameObject()->GetComponent<engine::Text>();
  }
}

void ClearPopup::SetCoins(int baseCoins) {
  // The caption has to be found before the text is written to it below.
  _closeBtnText = PopupControls::CaptionOf(_closeBtn.get());
  PopupControls::SetShown(_closeBtn.get(), false);
  coin = baseCoins;
  PopupControls::SetText(_coinText.get(), "+" + engine::Numbers::Format(coin));
  PopupControls::SetText(_closeBtnText.get(), engine::TrText(kCloseFormat).Arg(coin));
  // getCoin_ is the total that GrantMultiplier raises, while coin stays the base from which the
  // reward button's caption is worked out.
  getCoin_ = coin;
  adsMult_ = 1;
  // The coins were booked with the clear: the box counts them in as the dialog shows them.
  PopupControls::CountWalletUp();
}

void ClearPopup::SetOutcome(const engine::LocalText& outcome) { PopupControls::SetLine(OutcomeText.get(), outcome); }

void ClearPopup::SetUpRoulette() {
  if (!_rateCell || !_cellParent) return;
  const float parentHeight = _bonusRouletteParent ? _bonusRouletteParent->sizeDelta().y : 0.0f;
  float sum = 0;
  for (size_t i = 0; i < _magnifyRateList.size(); ++i) {
    ArrowRateValue& segment = _magnifyRateList[i];
    // The parameter names count from 1, so the first segment reads "bonus_magnify_rate1".
    segment.MagnifyRate = IntParam("bonus_magnify_rate" + std::to_string(i + 1));
    engine::GameObject* cell = Instantiate(*_rateCell, _cellParent->transform());
    // Later segments lie behind earlier ones; each shows from the end of the one before.
    cell->transform()->SetAsFirstSibling();
    auto* rect = cell->GetComponent<engine::RectTransform>();
    if (rect) rect->SetAnchoredPosition({0, 0});
    auto* image = cell->GetComponent<engine::Image>();
    // Segments beyond the colour list keep the colour of the template cell.
    if (image && i < _colorList.size()) image->SetColor(_colorList[i]);
    sum += segment.Rate;
    // Each cell is filled from the gauge's start up to the running sum, not just by its own width:
    // widths 20, 30 and 50 give fills of 0.2, 0.5 and 1.0.
    if (image) image->SetFillAmount(sum / 100.0f);
    segment.Cell = cell;
    if (engine::Transform* on = cell->transform()->Find("On")) {
      segment.CellOn = on->gameObject()->GetComponent<engine::Image>();
      if (segment.CellOn) segment.CellOn->SetFillAmount(sum / 100.0f);
      on->gameObject()->SetActive(false);
    }
    if (!_textMagnification || !_bonusRouletteParent) continue;
    const float width = rect ? rect->sizeDelta().x : 0.0f;
    // One percent of the half circle is 1.8 degrees. A segment of width 30 ending at sum 50 spans
    // 36 to 90; its middle is 63, so the label's direction is 180 - 63 = 117 degrees, left of the
    // centre. The first segments therefore lie on the left.
    const float from = (sum - segment.Rate) * 1.8f, to = sum * 1.8f;
    const float direction = glm::radians(180.0f - (from + (to - from) * 0.5f));
    engine::GameObject* label = Instantiate(*_textMagnification, _bonusRouletteParent->transform());
    if (auto* labelRect = label->GetComponent<engine::RectTransform>()) {
      // A point on a circle of radius width / 2 / 1.4, inside the gauge's rim, lowered by half the
      // parent's height.
      labelRect->SetAnchoredPosition(
          {width / 2 * std::cos(direction) / 1.4f, width / 2 * std::sin(direction) / 1.4f - parentHeight / 2});
    }
    if (auto* text = label->GetComponentInChildren<engine::Text>())
      text->SetText("x" + std::to_string(segment.MagnifyRate));
  }
}

void ClearPopup::UpdateBonusRate() {
  std::vector<float> rates;
  rates.reserve(_magnifyRateList.size());
  for (const ArrowRateValue& segment : _magnifyRateList) rates.push_back(segment.Rate);
  const int index = SegmentAt(muscleRate, rates);
  // The first look at the needle always writes the caption, whichever segment it shows.
  const bool changed = index != _bonusRateIndex || _bonusRatePrevIndex < 0;
  _bonusRatePrevIndex = _bonusRateIndex;
  _bonusRateIndex = index;
  // Captions and highlights are rewritten only when the needle enters another segment, not each
  // frame. The empty check also protects the indexing below.
  if (!changed || _magnifyRateList.empty()) return;
  PopupControls::SetText(_rewardBtnText.get(), engine::Numbers::Format(coin * _magnifyRateList[index].MagnifyRate));
  for (size_t i = 0; i < _magnifyRateList.size(); ++i) {
    if (_magnifyRateList[i].CellOn) _magnifyRateList[i].CellOn->gameObject()->SetActive(static_cast<int>(i) == index);
  }
}

void ClearPopup::UpdateArrowIcon() {
  // Shifts the 0 to 180 wave to -90 to 90 degrees. Phase 0 gives -90, the end where SegmentAt
  // finds the last segment.
  if (_arrow) _arrow->SetLocalRotationDegrees(PingPong(muscleRate, 180.0f) - 90.0f);
}

// Segment and arrow are refreshed from the same phase before the needle stops, so the factor
// returned is the one it points at. Without segments the factor is 1, which leaves the coins as
// they are.
int ClearPopup::DetermineBonusRate() {
  UpdateBonusRate();
  UpdateArrowIcon();
  _activeArrowMove = false;
  return _magnifyRateList.empty() ? 1 : _magnifyRateList[_bonusRateIndex].MagnifyRate;
}

void ClearPopup::OnRewardPressed(bool needsVideo) {
  adsMult_ = DetermineBonusRate();
  PopupControls::Vibrate();
  PopupControls::SetText(_closeBtnText.get(), engine::TrText(kNextStage));
  if (!needsVideo) {
    GrantMultiplier();
    return;
  }
  // The dialog can be gone by the time the video is answered, so the callback holds a Ref and
  // checks it rather than capturing this.
  engine::Ref<ClearPopup> self = this;
  RewardedVideo::Request(kVideo, [self] {
    if (ClearPopup* popup = self.get()) {
      RewardedVideo::ReportPaid(kVideo);
      popup->GrantMultiplier();
      popup->isDouble = true;
    }
  });
}

void ClearPopup::GrantMultiplier() {
  // Two taps that both come back rewarded, or an answer after the dialog has closed, pay nothing more.
  if (multiplied_ || closed_) return;
  multiplied_ = true;
  Service::Analytics()->SendRewardType(RewardType::ClearCoin);
  Service::Ad()->ShouldShowFullScreenAd = false;
  const int baseCoins = getCoin_;
  // With 50 base coins and a factor of 3 the total becomes 150, and the booking below adds 100.
  getCoin_ = CountMath::MultiplyCapped(getCoin_, adsMult_);
  PopupControls::SetText(_coinText.get(), "+" + engine::Numbers::Format(getCoin_));
  DisableRewardBtn();
  // The base coins were booked with the clear: the multiplier adds what it gives beyond them,
  // booked at once, so a watched video is paid even if the game ends before the dialog closes.
  StageResult bonus;
  bonus.outcome = StageResult::Outcome::ClearBonus;
  // A factor of 0 would give a negative difference; the floor keeps the bonus from taking coins
  // away.
  bonus.coins = std::max(getCoin_ - baseCoins, 0);
  StageResultBooking::Book(bonus);
  PopupControls::CountWalletUp();
  StartRoutine(RewardHide());
}

// Does not hide the dialog, which the close events do themselves. Setting closed_ makes
// GrantMultiplier ignore a video answered afterwards.
void ClearPopup::Close(bool askInterstitial) {
  if (askInterstitial) {
    if (NalvexManager* sdk = NalvexManager::instance.get()) {
      sdk->OnShowAdPlaque("level_win", Service::Player()->CurrentStageNum());
    }
  }
  isDouble = false;
  PopupControls::Vibrate();
  // The coins shown were booked with the clear, or by the multiplier: closing pays nothing.
  closed_ = true;
}

// Starts a chain and returns after one frame, long before it ends: the gauge slides in for a
// second, then FillBonusRateCoroutine fills it and shows the close button. With no gauge or no
// points per skin, the close button is shown at once, since nothing else would bring it back.
engine::Routine ClearPopup::AnimPopUp(const std::optional<StageOrderEntity>& order) {
  const int perSkin = IntParam("show_normal_skin_popup_by_gift_param");
  if (perSkin <= 0 || !_skinGaugeparent) {
    FinishSkinUp();
    co_return;
  }
  const GiftSpan span =
      GiftSpanOf(Service::Player()->PlayerNormalSkinParamCount(), order ? order->NormalSkinParameter : 0, perSkin);
  const float fraction = static_cast<float>(span.start) / static_cast<float>(perSkin);
  if (_skinGauge) _skinGauge->SetFillAmount(fraction);
  PopupControls::SetText(_skinText.get(), PopupControls::Percent(fraction * 100.0));
  engine::Ref<ClearPopup> self = this;
  engine::tween::DOAnchorPosX(*_skinGaugeparent, 0.0f, 1.0f)
      .SetEase(engine::tween::Ease::Linear)
      .OnComplete([self, span] {
        if (ClearPopup* popup = self.get()) {
          popup->StartRoutine(
              popup->FillBonusRateCoroutine(static_cast<float>(span.start), static_cast<float>(span.end)));
        }
      });
  co_await engine::Wait::NextFrame();
}

engine::Routine ClearPopup::FillBonusRateCoroutine(float start, float end) {
  co_await engine::Wait::Seconds(0.5);
  // Used as a divisor; AnimPopUp has already turned away a value of zero or less.
  const float sum = static_cast<float>(IntParam("show_normal_skin_popup_by_gift_param"));
  // The lower bound keeps a fill time of 0 from dividing by zero.
  const float duration = std::max(_skinFillAnimationTime, 1e-3f);
  // Runs until the time has passed the duration, and the clamp holds that last step at the end
  // value. Going from 70 to 100 of 100, the gauge shows 0.85 halfway.
  for (float time = 0; time <= duration;) {
    co_await engine::Wait::NextFrame();
    PopupControls::Vibrate();
    time += engine::Time::deltaTime();
    const float fill = glm::mix(start / sum, end / sum, std::clamp(time / duration, 0.0f, 1.0f));
    if (_skinGauge) _skinGauge->SetFillAmount(fill);
    PopupControls::SetText(_skinText.get(), PopupControls::Percent(fill * 100.0));
  }
  if (_skinGauge) _skinGauge->SetFillAmount(end / sum);
  PopupControls::SetText(_skinText.get(), PopupControls::Percent(end / sum * 100.0));
  FinishSkinUp();
}

void ClearPopup::FinishSkinUp() { PopupControls::SetShown(_closeBtn.get(), true); }

void ClearPopup::DisableRewardBtn() {
  if (_rewardBtn) _rewardBtn->SetInteractable(false);
  PopupControls::SetText(_rewardBtnText.get(), engine::Numbers::Format(coin * adsMult_));
}

engine::Routine ClearPopup::RewardHide() {
  co_await engine::Wait::Seconds(Service::Param()->GetParam("hide_popup_after_reward"));
  // As a tap would: the close event runs once, whoever comes first.
  if (_closeBtn) _closeBtn->onClick.Invoke();
}

// Each row is the parent of its value label. The time row starts first and the power row 0.2 s
// later; the close button appears when the power row arrives, or right after the pause if there is
// none.
engine::Routine ClearPopup::SlideResultRows() {
  engine::RectTransform* timeRow =
      _clearTime ? _clearTime->transform()->parent()->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  engine::RectTransform* powerRow =
      _itemCount ? _itemCount->transform()->parent()->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  if (timeRow) engine::tween::DOAnchorPosX(*timeRow, 0.0f, _resultMoveTime).SetEase(engine::tween::Ease::Linear);
  co_await engine::Wait::Seconds(0.2);
  if (!powerRow) {
    FinishSkinUp();
    co_return;
  }
  engine::Ref<ClearPopup> self = this;
  engine::tween::DOAnchorPosX(*powerRow, 0.0f, _resultMoveTime).SetEase(engine::tween::Ease::Linear).OnComplete([self] {
    if (ClearPopup* popup = self.get()) popup->FinishSkinUp();
  });
}
