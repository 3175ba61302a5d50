#pragma once

#include <glm/vec2.hpp>

#include "engine/render/UiPaintList.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;
class GameObject;

// Turns a canvas's tree into paint commands, in drawing order: depth first, a parent before its
// children, siblings in order. Each enabled graphic of an active object becomes one command in
// screen pixels (top left origin); a RectMask2D wraps its children in a clip. Canvas-group
// alphas multiply down the tree; a subtree at alpha 0 is left out.
class CanvasPainter {
 public:
  CanvasPainter(UiPaintList& list, glm::vec2 screenSize) : list_(list), screenSize_(screenSize) {}

  void PaintCanvas(const Canvas& canvas);

  // A placement as a paint-list box (top left origin, clockwise rotation).
  static UiBox ToBox(const UiPlacement& placement, float screenHeight);

 private:
  void PaintObject(GameObject& object, const UiPlacement& placement, float alpha);
  void PaintGraphics(GameObject& object, const UiPlacement& placement, float alpha);

  UiPaintList& list_;
  glm::vec2 screenSize_;
};

}  // namespace engine
