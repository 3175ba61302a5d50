#pragma once

#include <functional>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/text/Tr.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/popups/SkinModelPopup.h"

// The skin gift gauge after a clear: the gauge fills from the points before the stage to the
// points after it, a mask over the next reward skin rising with it, and the skin strikes a pose
// when the gauge is full. The screen that opens it wires the claim and close buttons; it may set
// the dialog up again while open (the gauge then replays from the new points).
//
//   auto* gauge = ZorvPopupManager::Instance()->Create<SkinGaugePopup>(Popup::SkinGaugePopup);
//   gauge->Init(*skin, stageSkinParameter);
//   gauge->Show();
class SkinGaugePopup : public SkinModelPopup {
 public:
  // The same title and words at every stage; a full gauge shows only its claim button.
  static constexpr const char* kTitle = engine::TrNoop("Reward");
  static constexpr const char* kFullClaim = engine::TrNoop("Claim");
  static constexpr const char* kClaimFormat = "+ {0}%";
  static constexpr const char* kClose = engine::TrNoop("Continue");
  static constexpr float kPoseZ = -1.46f;

  // Where the gauge starts and ends, in gift points within one gauge of `perSkin` points.
  struct GaugeSpan {
    float start = 0;
    int end = 0;
    bool full = false;
  };
  static GaugeSpan SpanOf(int points, float stageSkinParameter, int perSkin);

  using BasePopup::Init;
  void Init(const SkinEntity& skin, float stageSkinParameter);
  engine::Routine ShowSkinGauge(float start, float end);
  // The skin's joy, 1.5 s, then callBack.
  engine::Routine ShowAnimation(std::function<void()> callBack);

  engine::Ref<engine::Button> ClaimBtn;
  engine::Ref<engine::Button> CloseBtn;
  engine::Ref<engine::Text> _progress;
  float _skinFillAnimationTime = 1.0f;
  engine::Ref<engine::RectTransform> _skinMask;
  float _maskPosYMax = 0;
  engine::Ref<engine::GameObject> _skinObj;
  BaseAnimator* animator() const { return _animator.get(); }
  // The gauge as last shown, in percent.
  float shownPercent() const { return shownPercent_; }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void ShowValue(float value, int perSkin);

  engine::Ref<BaseAnimator> _animator;
  engine::RoutineHandle gauge_;
  float shownPercent_ = 0;
};
