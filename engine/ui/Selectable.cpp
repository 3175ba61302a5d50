/*
 * Tracks whether a control is pressed and derives its tint from that on request. SetTargetGraphic
 * registers the control as the graphic's tint source, and CurrentTint works out the colour from
 * the state at that moment, with disabled taking precedence over pressed.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(*gameObject());
}

Graphic* Selectable::targetGraphic() const { return targetGraphic_.get(); }

void Selectable::SetTargetGraphic(Graphic* graphic) {
  // Detaches the old graphic only if this control is still its tint source, so another control's
  // claim survives.
  if (Graphic* previous = targetGraphic_.get(); previous && previous->tintSource() == this) {
    previous->SetTintSource(nullptr);
  }
  targetGraphic_ = graphic;
  if (graphic) graphic->SetTintSource(this);
}

Color Selectable::CurrentTint() const {
  if (transition_ == Transition::None) return Colors::White;
  Color tint = colors_.normalColor;
  if (!IsInteractable()) {
    tint = colors_.disabledColor;
  } else if (pressed_) {
    tint = colors_.pressedColor;
  }
  // Capped per channel: 0.78 with a multiplier of 2 gives 1.56, which becomes 1.
  return glm::min(tint * colors_.colorMultiplier, Color(1.0f));
}

void Selectable::Awake() {
  if (!targetGraphic_) SetTargetGraphic(GetComponent<Graphic>());
}

void Selectable::OnDisable() { pressed_ = false; }

void Selectable::OnPointerDown(PointerEventData&) { pressed_ = IsInteractable(); }
void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }

}  // namespace engine
