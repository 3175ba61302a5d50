/*
 * Keeps a value from 0 to 1 and lays out a fill and a handle to match. Setters, presses and drags
 * all go through Apply, which clamps, stores, places the parts and then notifies. An interactable
 * press starts the following state that drags need, and its release ends it and commits the value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetValue(float value) { Apply(value, true); }

void Slider::SetValueWithoutNotify(float value) { Apply(value, false); }

void Slider::SetFillRect(RectTransform* fill) {
  fillRect_ = fill;
  PlaceParts();
}

void Slider::SetHandleRect(RectTransform* handle) {
  handleRect_ = handle;
  PlaceParts();
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (!IsInteractable()) return;
  following_ = true;
  FollowPointer(eventData);
}

void Slider::OnPointerUp(PointerEventData& eventData) {
  Selectable::OnPointerUp(eventData);
  if (!following_) return;
  following_ = false;
  onValueCommitted.Invoke(value_);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
  // The value follows the finger from the first pixel, not after the drag threshold.
  eventData.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (following_) FollowPointer(eventData);
}

void Slider::OnEndDrag(PointerEventData&) {}

void Slider::FollowPointer(const PointerEventData& eventData) {
  const auto* rect = GetComponent<RectTransform>();
  if (!rect) return;
  const auto local = rect->ScreenPointToLocalPoint(eventData.position);
  const UiRect area = rect->rect();
  if (!local || area.width() <= 0.0f) return;
  // The rectangle's origin is its pivot, so the left edge is subtracted first: 200 wide with a
  // centred pivot, x = 50 gives 150 / 200 = 0.75.
  Apply((local->x - area.min.x) / area.width(), true);
}

void Slider::Apply(float value, bool notify) {
  // Clamping would let NaN through, since its comparisons are false.
  if (std::isnan(value)) return;
  value = std::clamp(value, 0.0f, 1.0f);
  const bool changed = value != value_;
  value_ = value;
  PlaceParts();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::PlaceParts() const {
  if (RectTransform* fill = fillRect_.get()) {
    // The anchors carry the value, so the fill follows a parent resize without another call.
    fill->SetAnchors({0.0f, 0.0f}, {value_, 1.0f});
    fill->SetSizeDelta({0.0f, 0.0f});
    fill->SetAnchoredPosition({0.0f, 0.0f});
  }
  if (RectTransform* handle = handleRect_.get()) {
    handle->SetAnchors({value_, 0.5f}, {value_, 0.5f});
    handle->SetAnchoredPosition({0.0f, 0.0f});
  }
}

}  // namespace engine
