#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/render/UiPaintList.h"
#include "engine/ui/UiRect.h"

namespace engine {

// The root of a screen-space user interface: everything below it is laid out in its canvas
// units (see CanvasScaler) over the whole screen and painted over the 3-D scene.
//
// Drawing order: canvases by ascending `sortingOrder`, equal orders in scene order; inside a
// canvas, depth first in hierarchy order, a parent before its children and later siblings on
// top. The event system gives the pointer to the topmost raycast target in that order.
// A canvas below another canvas is laid out and painted as part of its parent canvas.
//
// Painting for the front-end (data only, see engine/render/UiPaintList.h):
//   engine::UiPaintList list;
//   engine::Ui::PaintAll(list, screenSize);   // every root canvas, in drawing order
// or per canvas through IUiPaintSource (Paint, PaintOrder); a canvas inside another canvas
// paints nothing by itself.
class Canvas final : public Component, public IUiPaintSource {
 public:
  Canvas();
  ~Canvas() override;

  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // No canvas above it in the hierarchy.
  bool isRootCanvas() const;
  // Pixels per canvas unit: from the CanvasScaler on the same object, else 1.
  float ScaleFactorFor(glm::vec2 screenSize) const;
  float scaleFactor() const;
  // The canvas rectangle: the whole screen in canvas units, centred on the screen.
  UiPlacement RootPlacement(glm::vec2 screenSize) const;
  // The whole screen in pixels (for UI objects that belong to no canvas).
  static UiPlacement ScreenPlacement(glm::vec2 screenSize);

  // Root canvases on active objects of the loaded scenes, in drawing order (bottom first).
  // Canvases keep themselves on a list while they exist, so this looks at the canvases only,
  // not at every object of the scene.
  static std::vector<Canvas*> RootCanvasesInDrawOrder();
  // The same in hierarchy order.
  static std::vector<Canvas*> RootCanvasesInHierarchyOrder();

  int PaintOrder() const override { return sortingOrder_; }
  void Paint(UiPaintList& list, glm::vec2 screenSize) const override;

 protected:
  void OnEnable() override;

 private:
  int sortingOrder_ = 0;
};

}  // namespace engine
