/*
 * Keeps an on/off state in step with its checkmark, its group and its listeners. Clicks and both
 * setters end in Apply, which stores the state before telling anyone, so code called from there
 * already sees the new value.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool on) { Apply(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Apply(on, false); }

void Toggle::Apply(bool on, bool notify) {
  // Setting the same value again does nothing, so no repeated event is sent.
  if (on == isOn_) return;
  isOn_ = on;
  ShowCheckmark();
  if (on) {
    if (ToggleGroup* toggleGroup = group_.get()) toggleGroup->NotifyToggleOn(this);
  }
  if (notify) onValueChanged.Invoke(isOn_);
}

Graphic* Toggle::graphic() const { return graphic_.get(); }

void Toggle::SetGraphic(Graphic* checkmark) {
  graphic_ = checkmark;
  ShowCheckmark();
}

ToggleGroup* Toggle::group() const { return group_.get(); }

void Toggle::SetGroup(ToggleGroup* newGroup) {
  if (ToggleGroup* old = group_.get()) old->Unregister(this);
  group_ = newGroup;
  if (!newGroup) return;
  // Joins before announcing itself, so a toggle that is already on switches off the members that
  // were there first.
  newGroup->Register(this);
  if (isOn_) newGroup->NotifyToggleOn(this);
}

void Toggle::ShowCheckmark() const {
  if (Graphic* checkmark = graphic_.get()) checkmark->SetCrossFadeAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  ToggleGroup* toggleGroup = group_.get();
  // Only clicks are refused here; SetIsOn(false) can still switch the last one off.
  if (isOn_ && toggleGroup && !toggleGroup->allowSwitchOff()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnDestroy() {
  if (ToggleGroup* toggleGroup = group_.get()) toggleGroup->Unregister(this);
}

}  // namespace engine
