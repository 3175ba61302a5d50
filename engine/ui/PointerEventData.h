#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"

namespace engine {

class GameObject;

// One pointer's press as the UI sees it, handed to the pointer handlers. Screen pixels from the
// bottom left.
struct PointerEventData {
  glm::vec2 position{0.0f};
  glm::vec2 delta{0.0f};
  glm::vec2 pressPosition{0.0f};
  // The object the pointer hit when it went down, and the handlers that took the press and the
  // drag (each the nearest object at or above the hit that handles that event).
  Ref<GameObject> pointerPressRaycast;
  Ref<GameObject> pointerPress;
  Ref<GameObject> pointerDrag;
  // The object under the pointer now.
  Ref<GameObject> pointerCurrentRaycast;
  bool dragging = false;
  bool eligibleForClick = false;
  // A drag handler may turn this off when the press begins, to follow the pointer at once
  // instead of after the drag threshold (the on-screen stick does).
  bool useDragThreshold = true;
};

}  // namespace engine
