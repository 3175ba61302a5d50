#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class Runtime;

// Routes the pointer to the UI, once per frame in the input phase (before input actions read
// their controls). One per runtime, made when the first canvas is enabled.
//
// A press goes to the topmost raycast target under the pointer: canvases from the highest
// sorting order down, inside a canvas the last graphic in hierarchy order (children above their
// parent, later siblings above earlier ones). Inactive objects, disabled graphics, graphics with
// raycastTarget off, subtrees whose canvas group does not block raycasts and points outside a
// RectMask2D are skipped. From the hit graphic the press climbs to the nearest object that
// handles it (a button under its own label gets the press of the label).
// A click is a press and a release whose click handler is the same object, with no drag taken
// by another handler in between (dragging a scroll list does not click the row under it).
// Drags start once the pointer moved dragThreshold pixels, or at once for handlers that turn
// useDragThreshold off.
class EventSystem {
 public:
  static constexpr float DefaultDragThreshold = 10.0f;

  using Hit = UiRaycastHit;

  explicit EventSystem(Runtime& runtime);
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // The current runtime's event system, made on demand; null with no runtime.
  static EventSystem* Current();

  // The topmost raycast target at a screen point (pixels from the bottom left).
  static std::optional<Hit> Raycast(glm::vec2 screenPoint);
  // The pointer is over a raycast target now.
  bool IsPointerOverGameObject() const;

  // A whole click at a screen point at once (down, up), through the same routing as the
  // pointer. Returns the object whose click handler took it, or null.
  GameObject* ClickAt(glm::vec2 screenPoint);

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  // Moves the selection; the object losing it hears OnDeselect.
  void SetSelectedGameObject(GameObject* object);

  float dragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

  // The nearest object at or above `start` with an active, enabled component implementing I.
  template <class I>
  static I* FindHandler(GameObject* start, GameObject** owner = nullptr);
  // A component of the object itself implementing I (active and enabled), or null.
  template <class I>
  static I* HandlerOn(GameObject* object);

 private:
  void ProcessPointer();
  void Press(PointerEventData& data, glm::vec2 position);
  void Move(PointerEventData& data, glm::vec2 position);
  GameObject* Release(PointerEventData& data, glm::vec2 position);

  std::weak_ptr<const bool> inputAlive_;
  InputSystem* input_ = nullptr;
  InputSystem::ConsumerId consumer_ = 0;
  PointerEventData pointer_;
  bool pointerDown_ = false;
  Ref<GameObject> selected_;
  float dragThreshold_ = DefaultDragThreshold;
};

}  // namespace engine

#include "engine/ui/EventSystemHandlers.h"
