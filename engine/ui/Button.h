#pragma once

#include "engine/reactive/IObservable.h"
#include "engine/reactive/Unit.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A button: a click (press and release on it) while it is interactable runs `onClick`.
//
//   _yesBtn->OnClickAsObservable().Subscribe([this](engine::Unit) { OnYes(); }).AddTo(this);
//   _closeBtn->onClick.AddListener([this] { Hide(); });
// Tests and scripts press it through the same path as the pointer: engine::Ui::Click("YesBtn").
class Button : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<Unit> onClick;
  IObservable<Unit> OnClickAsObservable() const { return onClick.AsObservable(); }

  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
