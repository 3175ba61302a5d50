/*
 * Works out where a canvas sits on the screen and in which order root canvases are drawn. The
 * scale comes from a CanvasScaler on the same object and feeds the root placement, from which
 * painting starts. Nested canvases are left to their root, both in the draw-order list and in
 * Paint.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Ui.h"

namespace engine {

bool Canvas::isRootCanvas() const {
  // The walk starts at the parent, so the canvas does not count itself.
  for (const GameObject* up = gameObject()->parent(); up; up = up->parent()) {
    if (up->GetComponent<Canvas>()) return false;
  }
  return true;
}

float Canvas::ScaleFactorFor(glm::vec2 screenSize) const {
  const auto* scaler = GetComponent<CanvasScaler>();
  return scaler ? scaler->ScaleFactorFor(screenSize) : 1.0f;
}

float Canvas::scaleFactor() const { return ScaleFactorFor(Ui::screenSize()); }

// On a 1280 x 2272 screen at scale 2 the rectangle runs from (-320, -568) to (320, 568). The
// matrix doubles it and moves the origin to (640, 1136), so the corners land on (0, 0) and (1280,
// 2272).
UiPlacement Canvas::RootPlacement(glm::vec2 screenSize) const {
  const float scale = ScaleFactorFor(screenSize);
  const glm::vec2 size = screenSize / scale;
  UiPlacement placement;
  placement.rect = {-size * 0.5f, size * 0.5f};
  placement.toScreen = glm::mat3(1.0f);
  placement.toScreen[0][0] = scale;
  placement.toScreen[1][1] = scale;
  placement.toScreen[2] = glm::vec3(screenSize * 0.5f, 1.0f);
  return placement;
}

UiPlacement Canvas::ScreenPlacement(glm::vec2 screenSize) {
  UiPlacement placement;
  placement.rect = {-screenSize * 0.5f, screenSize * 0.5f};
  placement.toScreen[2] = glm::vec3(screenSize * 0.5f, 1.0f);
  return placement;
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
  std::vector<Canvas*> canvases;
  GameObject::ForEachActive([&](GameObject* object) {
    if (auto* canvas = object->GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) canvases.push_back(canvas);
  });
  // The sort must be stable: canvases with equal orders keep the order in which they were visited.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder_ < b->sortingOrder_; });
  return canvases;
}

void Canvas::Paint(UiPaintList& list, glm::vec2 screenSize) const {
  // A canvas inside another one is painted with its parent, in the parent's order.
  if (!isRootCanvas()) return;
  CanvasPainter(list, screenSize).PaintCanvas(*this);
}

void Canvas::OnEnable() {
  // Any live canvas makes the pointer reach the UI; the event system is made on demand.
  EventSystem::Current();
}

}  // namespace engine
