#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

struct UiRaycastHit {
  Graphic* graphic = nullptr;
  GameObject* gameObject = nullptr;
};

// Finds the topmost raycast target at a screen point (the rules are in EventSystem.h).
class UiRaycaster {
 public:
  explicit UiRaycaster(glm::vec2 screenPoint) : point_(screenPoint) {}

  // Over every root canvas, the highest sorting order first.
  std::optional<UiRaycastHit> RaycastAll();
  // The same over canvases already listed by Canvas::RootCanvasesInDrawOrder, for many points
  // of one frame.
  std::optional<UiRaycastHit> RaycastAll(const std::vector<Canvas*>& canvasesInDrawOrder);
  std::optional<UiRaycastHit> RaycastCanvas(const Canvas& canvas, glm::vec2 screenSize);

 private:
  void Walk(GameObject& object, const UiPlacement& placement, std::optional<UiRect> clip, bool blocked);
  void TestGraphics(GameObject& object, const UiPlacement& placement, const std::optional<UiRect>& clip);

  glm::vec2 point_;
  std::optional<UiRaycastHit> best_;
};

}  // namespace engine
