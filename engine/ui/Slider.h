#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

// A horizontal slider for a value from 0 (left) to 1 (right). A press on it moves the value to
// the pointer, and dragging follows it; `onValueChanged` hears every change and
// `onValueCommitted` the value the player let go at. Its `fillRect` stretches from the left edge
// to the value, its `handleRect` sits at the value.
//
//   slider->onValueChanged.AddListener([](float v) { Preview(v); });
//   slider->onValueCommitted.AddListener([](float v) { Save(v); });
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  UiEvent<float> onValueChanged;
  UiEvent<float> onValueCommitted;

  float value() const { return value_; }
  // Clamped to 0..1; tells onValueChanged when the value changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);

  RectTransform* fillRect() const { return fillRect_.get(); }
  void SetFillRect(RectTransform* fill);
  RectTransform* handleRect() const { return handleRect_.get(); }
  void SetHandleRect(RectTransform* handle);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;

 private:
  void FollowPointer(const PointerEventData& eventData);
  void Apply(float value, bool notify);
  void PlaceParts() const;

  float value_ = 0.0f;
  bool following_ = false;
  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
};

}  // namespace engine
