/*
 * Turns a count of gift points into a filling gauge. Init works out the span with SpanOf, sets
 * captions and buttons to match, puts the skin model on the stage and starts ShowSkinGauge. That
 * routine hands its steps to ShowValue, which moves the mask and the percentage together, and it
 * ends with a pose if the gauge is full. The mask's travel is measured in Awake, so that has to
 * run before the first ShowValue.
 */
#include "game/popups/SkinGaugePopup.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Numbers.h"
#include "engine/routine/Wait.h"
#include "game/core/Service.h"
#include "game/popups/PopupControls.h"
#include "game/popups/RewardedVideo.h"
#include "game/sdk/NalvexManager.h"
#include "game/services/ParameterService.h"
#include "game/services/PlayerService.h"

namespace {

constexpr const char* kVideo = "skin_mfzs";
const glm::vec3 kModelPosition{0.0f, -1.64f, -2.073f};
const glm::vec3 kModelTurn{0.0f, 180.0f, 0.0f};

int PointsPerSkin() { return static_cast<int>(Service::Param()->GetParam("show_normal_skin_popup_by_gift_param")); }

}  // namespace

SkinGaugePopup::GaugeSpan SkinGaugePopup::SpanOf(int points, float stageSkinParameter, int perSkin) {
  GaugeSpan span;
  if (perSkin <= 0) {
    // Without a gauge size every skin is a full gauge.
    span.full = true;
    return span;
  }
  // With 100 points per skin, 120 points after a stage worth 30 run from 90 to 20, a gauge that
  // wrapped; 100 points run from 70 to 100, which is full.
  span.start = std::fmod(static_cast<float>(points) - stageSkinParameter, static_cast<float>(perSkin));
  // fmod keeps the sign of its first operand: 10 points less 30 give -20, which becomes 80 in a
  // gauge of 100.
  if (span.start < 0) span.start += static_cast<float>(perSkin);
  span.end = points % perSkin;
  // An exact multiple leaves the remainder 0, which stands for a full gauge, not an empty one.
  if (span.end <= 0) span.end = perSkin;
  span.full = span.end == perSkin;
  return span;
}

void SkinGaugePopup::Awake() {
  SkinModelPopup::Awake();
  if (_skinMask) _maskPosYMax = _skinMask->sizeDelta().y;
}

void SkinGaugePopup::OnEnable() {
  if (NalvexManager* sdk = NalvexManager::instance.get(); sdk && ClaimBtn)
    sdk->CheckAdReady(kVideo, ClaimBtn->gameObject());
}

void SkinGaugePopup::Init(const SkinEntity& skin, float stageSkinParameter) {
  PrepareRenderTexture();
  const int perSkin = PointsPerSkin();
  const GaugeSpan span = SpanOf(Service::Player()->PlayerNormalSkinParamCount(), stageSkinParameter, perSkin);
  PopupControls::SetText(_title.get(), engine::TrText(kTitle));
  PopupControls::SetText(PopupControls::CaptionOf(ClaimBtn.get()),
                         span.full ? engine::TrText(kFullClaim)
                                   : engine::LocalText::Plain(PopupControls::Fill(
                                         kClaimFormat, engine::Numbers::Format(perSkin > 0 ? 100 / perSkin : 100))));
  PopupControls::SetText(PopupControls::CaptionOf(CloseBtn.get()), engine::TrText(kClose));
  PopupControls::SetShown(CloseBtn.get(), !span.full);
  // A repeated Init keeps the model already on the stage, so a second one is not placed inside it.
  if (!_skinObj) {
    BaseAnimator* animator = nullptr;
    _skinObj = InstantiateSkinModel(skin, kModelPosition, kModelTurn, true, &animator);
    _animator = animator;
  }
  // A fill still running is stopped first, or two routines would move the same mask.
  gauge_.Stop();
  gauge_ = StartRoutine(ShowSkinGauge(span.start, static_cast<float>(span.end)));
}

void SkinGaugePopup::ShowValue(float value, int perSkin) {
  const float fraction = perSkin > 0 ? std::clamp(value / static_cast<float>(perSkin), 0.0f, 1.0f) : 1.0f;
  // With a mask 400 high, 25 of 100 points put it at y = 100.
  if (_skinMask) _skinMask->SetAnchoredPosition({0.0f, glm::mix(0.0f, _maskPosYMax, fraction)});
  shownPercent_ = fraction * 100.0f;
  PopupControls::SetText(_progress.get(), PopupControls::Percent(shownPercent_));
}

engine::Routine SkinGaugePopup::ShowSkinGauge(float start, float end) {
  const int sum = PointsPerSkin();
  float value = start;
  ShowValue(value, sum);
  co_await engine::Wait::Seconds(0.5);
  // A linear run from start to end over the fill time; a gauge that wrapped (start not below
  // end) jumps to its end when the time is up.
  const float duration = std::max(_skinFillAnimationTime, 1e-3f);
  // The floor on the duration lets at least one frame pass even when the fill time is zero.
  for (float time = 0; time < duration;) {
    co_await engine::Wait::NextFrame();
    time += engine::Time::deltaTime();
    value = glm::mix(start, end, std::min(time / duration, 1.0f));
    if (value < end) ShowValue(value, sum);
  }
  value = end;
  ShowValue(value, sum);
  if (static_cast<int>(end) == sum && _skinObj) {
    if (_animator && _animator->Animator) _animator->Animator->Play("Pose4");
    const glm::vec3 at = _skinObj->transform()->localPosition();
    _skinObj->transform()->SetLocalPosition({at.x, at.y, kPoseZ});
  }
}

engine::Routine SkinGaugePopup::ShowAnimation(std::function<void()> callBack) {
  if (_animator && _animator->Animator) _animator->Animator->Play("Joy");
  // The wait is a fixed time, not the end of the clip, so callBack runs even when there is no
  // animator.
  co_await engine::Wait::Seconds(1.5);
  if (callBack) callBack();
}
