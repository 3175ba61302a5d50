#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/routine/Routine.h"
#include "engine/text/Tr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/popups/ArrowRateValue.h"
#include "game/popups/BasePopup.h"
#include "game/popups/StageProgress.h"

class StageEntity;
class StageOrderEntity;

// The result dialog of a cleared stage. It shows the stage's coins (booked with the clear before
// it opens) and offers to multiply them: a needle swings over a half-circle gauge of coloured
// segments, each with its multiplier, and the reward button stops it; the multiplier pays what it
// adds beyond the booked coins. The standard form multiplies only after a rewarded video
// ("double_mfzs") and fills the skin gift gauge; the test form multiplies without a video and
// shows the clear time, the power and the stage progress instead.
//
//   auto* clear = ZorvPopupManager::Instance()->Create<ClearPopup>(Popup::ClearPopup);
//   clear->Init(order);
//   clear->Show();
//   clear->StartRoutine(clear->AnimPopUp(order));   // or clear->FinishSkinUp()
class ClearPopup : public BasePopup {
 public:
  static constexpr const char* kVideo = "double_mfzs";
  // Every coin amount on a button follows the coin mark: the caption gives the number, no sign.
  static constexpr const char* kCloseFormat = engine::TrNoop("{0} and continue");
  static constexpr const char* kNextStage = engine::TrNoop("Tap for the next stage");
  static constexpr const char* kPowerFormat = engine::TrNoop("{0} power");
  // Segment colours by index: the gauge has at most five segments.
  static const std::vector<engine::Color> _colorList;

  // The segment under the needle at needle phase `phase` (degrees; it swings 0..180 and back):
  // the first whose running total of widths reaches the needle's place from the left end.
  static int SegmentAt(float phase, const std::vector<float>& rates);
  // "01:15s" for 75.9 s.
  static std::string ClearTimeText(float clearTimeSecond);
  // The gift gauge from the points before the stage to those after it, within one gauge.
  struct GiftSpan {
    int start = 0;
    int end = 0;
  };
  static GiftSpan GiftSpanOf(int points, int stagePoints, int perSkin);

  using BasePopup::Init;
  // The standard form; without an order row the coins come from "get_coin_by_beyond_stage_count".
  void Init(const std::optional<StageOrderEntity>& order);
  // The test form.
  void Init(float clearTimeSecond, int itemCount, const StageOrderEntity& order, const StageEntity& stage);

  // What ended the race ("You reached the goal first"); empty shows no line.
  void SetOutcome(const engine::LocalText& outcome);

  void SetUpRoulette();
  void UpdateBonusRate();
  void UpdateArrowIcon();
  int DetermineBonusRate();
  // Slides the gift gauge in and starts its fill; ends one frame after the slide began.
  engine::Routine AnimPopUp(const std::optional<StageOrderEntity>& order);
  engine::Routine FillBonusRateCoroutine(float start, float end);
  void FinishSkinUp();
  void DisableRewardBtn();
  engine::Routine RewardHide();

  // Set by the dialog's template.
  engine::Ref<engine::Text> _closeBtnText;
  engine::Ref<engine::Text> OutcomeText;
  engine::Ref<engine::Button> _rewardBtn;
  engine::Ref<engine::Text> _rewardBtnText;
  engine::Ref<engine::Text> _coinText;
  engine::Ref<engine::RectTransform> _skinGaugeparent;
  engine::Ref<engine::Image> _skinGauge;
  engine::Ref<engine::Text> _skinText;
  float _skinFillAnimationTime = 1.0f;
  engine::Ref<engine::RectTransform> _arrow;
  std::shared_ptr<const engine::Prefab> _rateCell;
  std::shared_ptr<const engine::Prefab> _textMagnification;
  engine::Ref<engine::RectTransform> _cellParent;
  engine::Ref<engine::RectTransform> _bonusRouletteParent;
  std::vector<ArrowRateValue> _magnifyRateList;
  engine::Ref<engine::Text> _clearTime;
  engine::Ref<engine::Image> _clearTimeIcon;
  engine::Ref<engine::Text> _itemCount;
  engine::Ref<engine::Image> _itemCountIcon;
  // Test form only.
  engine::Ref<StageProgress> _stageProgress;

  float muscleRate = 90;
  float _arrowSpeed = 180;
  bool _activeArrowMove = true;
  int _bonusRateIndex = 0;
  int _bonusRatePrevIndex = -1;
  float _resultMoveTime = 0;
  int coin = 0;
  bool isDouble = false;

  // The coins the dialog shows as paid: the base coins booked with the clear, or the multiplied
  // coins once the multiplier has paid its difference.
  int coinsPaid() const { return getCoin_; }
  bool closed() const { return closed_; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void FindGaugeParts();
  void SetCoins(int baseCoins);
  void OnRewardPressed(bool needsVideo);
  void GrantMultiplier();
  void Close(bool askInterstitial);
  engine::Routine SlideResultRows();

  int getCoin_ = 0;
  int adsMult_ = 1;
  bool multiplied_ = false;
  bool closed_ = false;
};
