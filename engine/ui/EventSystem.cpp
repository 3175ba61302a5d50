/*
 * Turns the pointer transitions the input system recorded into handler calls on UI objects. The
 * constructor registers ProcessPointer as a pointer consumer; it plays the transitions through
 * Press and Release, then sends one Move if the pointer is still down. Press stores in a
 * PointerEventData which objects took the press and the drag, and Move and Release act on that
 * record. ClickAt takes the same path with a record of its own, but shares the selection.
 */
#include "engine/ui/EventSystem.h"

#include <glm/geometric.hpp>

#include "engine/core/PerRuntime.h"
#include "engine/core/Runtime.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
namespace {

PerRuntime<EventSystem>& Instances() {
  static PerRuntime<EventSystem> instances;
  return instances;
}

template <class I, class Call>
void Send(GameObject* object, Call&& call) {
  if (I* handler = EventSystem::HandlerOn<I>(object)) call(*handler);
}

}  // namespace

EventSystem::EventSystem(Runtime&) {
  input_ = InputSystem::Current();
  // Without an input system no pointer is processed, but Raycast and ClickAt do not depend on it.
  if (!input_) return;
  inputAlive_ = input_->aliveToken();
  consumer_ = input_->AddPointerConsumer([this] { ProcessPointer(); });
}

EventSystem::~EventSystem() {
  // The input system may be gone first; the expired token then keeps the raw pointer from being
  // used.
  if (input_ && !inputAlive_.expired()) input_->RemovePointerConsumer(consumer_);
}

EventSystem* EventSystem::Current() { return Instances().Get(); }

std::optional<EventSystem::Hit> EventSystem::Raycast(glm::vec2 screenPoint) {
  return UiRaycaster(screenPoint).RaycastAll();
}

bool EventSystem::IsPointerOverGameObject() const {
  return input_ && !inputAlive_.expired() && Raycast(input_->pointer().position()).has_value();
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
  GameObject* previous = selected_.get();
  if (previous == object) return;
  // Set before OnDeselect runs, so a handler that asks for the current selection, as InputField
  // does, finds the new one and does not clear it.
  selected_ = object;
  Send<IDeselectHandler>(previous, [](IDeselectHandler& handler) { handler.OnDeselect(); });
}

void EventSystem::ProcessPointer() {
  if (!input_ || inputAlive_.expired()) return;
  const Pointer& pointer = input_->pointer();
  for (const Pointer::Transition& transition : pointer.transitions()) {
    if (transition.pressed) {
      Press(pointer_, transition.position);
      pointerDown_ = true;
    } else if (pointerDown_) {
      Release(pointer_, transition.position);
      pointerDown_ = false;
    }
  }
  if (pointerDown_) Move(pointer_, pointer.position());
}

GameObject* EventSystem::ClickAt(glm::vec2 screenPoint) {
  PointerEventData data;
  Press(data, screenPoint);
  return Release(data, screenPoint);
}

void EventSystem::Press(PointerEventData& data, glm::vec2 position) {
  data = PointerEventData{};
  data.position = position;
  data.pressPosition = position;
  const auto hit = Raycast(position);
  GameObject* target = hit ? hit->gameObject : nullptr;
  data.pointerPressRaycast = target;
  data.pointerCurrentRaycast = target;
  data.eligibleForClick = true;

  GameObject* pressed = nullptr;
  if (auto* down = FindHandler<IPointerDownHandler>(target, &pressed)) {
    down->OnPointerDown(data);
  } else {
    // With no down handler the click handler's object is recorded instead, so Release can match
    // it.
    FindHandler<IPointerClickHandler>(target, &pressed);
  }
  data.pointerPress = pressed;
  // Pressing the selected object again keeps it selected; a press taken by another object, or by
  // none, deselects it.
  if (pressed != selected_.get()) SetSelectedGameObject(nullptr);

  GameObject* dragged = nullptr;
  FindHandler<IDragHandler>(target, &dragged);
  data.pointerDrag = dragged;
  // Sent before any Move, because the handler may turn useDragThreshold off in this record.
  Send<IInitializePotentialDragHandler>(dragged, [&](auto& handler) { handler.OnInitializePotentialDrag(data); });
}

void EventSystem::Move(PointerEventData& data, glm::vec2 position) {
  data.delta = position - data.position;
  data.position = position;
  GameObject* dragged = data.pointerDrag.get();
  if (!dragged) return;
  if (!data.dragging) {
    // Measured from the press point, not the last position: with threshold 10, a pointer 6 pixels
    // right and 8 up of it starts the drag.
    const bool farEnough = glm::length(position - data.pressPosition) >= dragThreshold_;
    if (data.useDragThreshold && !farEnough) return;
    data.dragging = true;
    Send<IBeginDragHandler>(dragged, [&](auto& handler) { handler.OnBeginDrag(data); });
    if (GameObject* pressed = data.pointerPress.get(); pressed && pressed != dragged) {
      // Another handler took the drag: the press ends here without a click.
      Send<IPointerUpHandler>(pressed, [&](auto& handler) { handler.OnPointerUp(data); });
      // With pointerPress cleared too, Release sends no second OnPointerUp.
      data.eligibleForClick = false;
      data.pointerPress = nullptr;
    }
    if (data.delta == glm::vec2(0.0f)) data.delta = position - data.pressPosition;
  }
  if (data.delta != glm::vec2(0.0f)) Send<IDragHandler>(dragged, [&](auto& handler) { handler.OnDrag(data); });
}

GameObject* EventSystem::Release(PointerEventData& data, glm::vec2 position) {
  // Delivers the last stretch of a drag first; this can still clear pointerPress, so that is read
  // afterwards.
  if (position != data.position) Move(data, position);
  const auto hit = Raycast(position);
  data.pointerCurrentRaycast = hit ? hit->gameObject : nullptr;

  GameObject* pressed = data.pointerPress.get();
  Send<IPointerUpHandler>(pressed, [&](auto& handler) { handler.OnPointerUp(data); });
  GameObject* clickOwner = nullptr;
  IPointerClickHandler* click = FindHandler<IPointerClickHandler>(data.pointerCurrentRaycast.get(), &clickOwner);
  GameObject* clicked = nullptr;
  // A drag taken by the pressed object itself leaves the click eligible.
  if (click && data.eligibleForClick && clickOwner == pressed) {
    click->OnPointerClick(data);
    clicked = clickOwner;
  }
  if (data.dragging) {
    Send<IEndDragHandler>(data.pointerDrag.get(), [&](auto& handler) { handler.OnEndDrag(data); });
  }
  data.dragging = false;
  data.pointerPress = nullptr;
  data.pointerDrag = nullptr;
  return clicked;
}

}  // namespace engine
