#include "engine/ui/Canvas.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

// Every canvas that exists, of every runtime.
std::vector<Canvas*>& Listed() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

// On an active object of the current runtime's loaded scenes, and the object's first canvas (the
// one the object answers for).
bool IsLoadedAndFirstOnItsObject(const Canvas& canvas, Runtime& runtime) {
  const GameObject* object = canvas.gameObject();
  if (!object || !object->activeInHierarchy()) return false;
  const Scene* scene = object->scene();
  if (scene != &runtime.keptScene() && scene != &runtime.activeScene()) return false;
  return object->GetComponent<Canvas>() == &canvas;
}

}  // namespace

Canvas::Canvas() {
  SkipFrameCallbacks();
  Listed().push_back(this);
}

Canvas::~Canvas() { std::erase(Listed(), this); }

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

std::vector<Canvas*> Canvas::RootCanvasesInHierarchyOrder() {
  std::vector<std::pair<std::vector<size_t>, Canvas*>> placed;
  Runtime* runtime = Runtime::CurrentOrNull();
  if (!runtime) return {};
  for (Canvas* canvas : Listed()) {
    if (IsLoadedAndFirstOnItsObject(*canvas, *runtime) && canvas->isRootCanvas()) {
      placed.emplace_back(canvas->gameObject()->HierarchyPath(), canvas);
    }
  }
  // No two root canvases share an object, so the paths alone settle the order.
  std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Canvas*> canvases;
  canvases.reserve(placed.size());
  for (const auto& entry : placed) canvases.push_back(entry.second);
  return canvases;
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
  std::vector<Canvas*> canvases = RootCanvasesInHierarchyOrder();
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
