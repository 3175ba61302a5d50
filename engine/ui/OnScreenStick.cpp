/*
 * Turns a drag on the knob into an override of the gamepad's left stick. A press records its point
 * and takes the stick over at zero, drags move the knob and update the value, and Release undoes
 * both.
 */
#include "engine/ui/OnScreenStick.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

void DriveLeftStick(std::optional<glm::vec2> value) {
  if (InputSystem* input = InputSystem::Current()) input->gamepad().SetLeftStickOverride(value);
}

}  // namespace

void OnScreenStick::Awake() {
  // Read once, so Release returns the knob here even if something else has moved it since.
  if (const auto* knob = GetComponent<RectTransform>()) restPosition_ = knob->anchoredPosition();
}

bool OnScreenStick::PointerInParent(glm::vec2 screenPoint, glm::vec2& local) const {
  const GameObject* parent = gameObject()->parent();
  const auto* space = parent ? parent->GetComponent<RectTransform>() : nullptr;
  if (!space) return false;
  const auto point = space->ScreenPointToLocalPoint(screenPoint);
  if (!point) return false;
  local = *point;
  return true;
}

void OnScreenStick::OnPointerDown(PointerEventData& eventData) {
  // Measured in the parent's space, since the knob's own space moves with it. If the point can't
  // be converted, held_ stays false and OnDrag ignores the gesture.
  if (!PointerInParent(eventData.position, pressPoint_)) return;
  held_ = true;
  value_ = glm::vec2(0.0f);
  DriveLeftStick(value_);
}

void OnScreenStick::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void OnScreenStick::OnDrag(PointerEventData& eventData) {
  glm::vec2 pointer;
  if (!held_ || !PointerInParent(eventData.position, pointer)) return;
  glm::vec2 offset = pointer - pressPoint_;
  const float length = glm::length(offset);
  // With range 50, an offset of (60, 80) has length 100 and is cut to (30, 40), giving a value of
  // (0.6, 0.8).
  if (length > movementRange_) offset *= movementRange_ / length;
  if (auto* knob = GetComponent<RectTransform>()) knob->SetAnchoredPosition(restPosition_ + offset);
  value_ = offset / movementRange_;
  DriveLeftStick(value_);
}

void OnScreenStick::OnPointerUp(PointerEventData&) { Release(); }
void OnScreenStick::OnDisable() { Release(); }

void OnScreenStick::Release() {
  // Lets the pointer-up and disable paths both call this without dropping an override the stick
  // does not hold.
  if (!held_) return;
  held_ = false;
  value_ = glm::vec2(0.0f);
  if (auto* knob = GetComponent<RectTransform>()) knob->SetAnchoredPosition(restPosition_);
  DriveLeftStick(std::nullopt);
}

}  // namespace engine
