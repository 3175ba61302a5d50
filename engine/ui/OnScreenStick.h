#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class RectTransform;

// A thumb stick drawn on the screen. While the player drags it, its object (the knob) follows
// the finger up to `movementRange` canvas units from where it rests, and the offset divided by
// the range drives the gamepad's left stick ("<Gamepad>/leftStick"), so everything bound to
// that control (the "Move" action) reads it exactly like a physical stick, dead zone included.
// Releasing it, or switching it off, puts the knob back and hands the control back.
// The drag starts at the press point, so a press anywhere on it starts from the centre.
class OnScreenStick : public Behaviour,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IInitializePotentialDragHandler,
                      public IDragHandler {
 public:
  static constexpr const char* LeftStickPath = "<Gamepad>/leftStick";

  OnScreenStick() { SkipFrameCallbacks(); }

  float movementRange() const { return movementRange_; }
  void SetMovementRange(float range) { movementRange_ = range > 0.0f ? range : 1.0f; }
  const std::string& controlPath() const { return controlPath_; }
  bool isHeld() const { return held_; }
  // The stick's value now, -1..1 per axis (before the gamepad's dead zone).
  const glm::vec2& value() const { return value_; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  // The pointer in the space the knob moves in (its parent's), if it can be found.
  bool PointerInParent(glm::vec2 screenPoint, glm::vec2& local) const;
  void Release();

  float movementRange_ = 50.0f;
  std::string controlPath_ = LeftStickPath;
  glm::vec2 restPosition_{0.0f};
  glm::vec2 pressPoint_{0.0f};
  glm::vec2 value_{0.0f};
  bool held_ = false;
};

}  // namespace engine
