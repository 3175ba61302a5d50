/*
 * Finds the graphic under a point by walking each canvas tree parent first and letting a later hit
 * replace an earlier one. Canvases are tried from the last drawn to the first, and the first with
 * a hit ends the search. Placement, clip and blocking travel down as arguments, so siblings cannot
 * affect one another; only best_ gathers across a walk.
 */
#include "engine/ui/UiRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

bool BlocksFrom(GameObject& object, bool blockedAbove) {
  bool blocked = blockedAbove;
  const auto groups = object.GetComponents<CanvasGroup>();
  // Two passes, so component order does not matter: any group that ignores its parents first
  // clears the inherited block, then the object's own groups may block again.
  for (const CanvasGroup* group : groups) {
    if (group->ignoreParentGroups()) blocked = false;
  }
  for (const CanvasGroup* group : groups) blocked = blocked || !group->blocksRaycasts();
  return blocked;
}

}  // namespace

std::optional<UiRaycastHit> UiRaycaster::RaycastAll() { return RaycastAll(Canvas::RootCanvasesInDrawOrder()); }

std::optional<UiRaycastHit> UiRaycaster::RaycastAll(const std::vector<Canvas*>& canvases) {
  const glm::vec2 screen = Ui::screenSize();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    if (auto hit = RaycastCanvas(**it, screen)) return hit;
  }
  return std::nullopt;
}

std::optional<UiRaycastHit> UiRaycaster::RaycastCanvas(const Canvas& canvas, glm::vec2 screenSize) {
  // Drops the hit of the canvas walked before, so one raycaster can serve several canvases.
  best_.reset();
  GameObject& root = *canvas.gameObject();
  if (!root.activeInHierarchy()) return std::nullopt;
  Walk(root, canvas.RootPlacement(screenSize), std::nullopt, false);
  return best_;
}

void UiRaycaster::Walk(GameObject& object, const UiPlacement& placement, std::optional<UiRect> clip,
                       bool blockedAbove) {
  const bool blocked = BlocksFrom(object, blockedAbove);
  // A blocked object is skipped but its children are still walked, since a group further down may
  // ignore its parents and lift the block.
  if (!blocked) TestGraphics(object, placement, clip);
  if (const auto* mask = object.GetComponent<RectMask2D>(); mask && mask->enabled()) {
    const UiRect bounds = RectTransform::Bounds(placement);
    // Set after the object's own graphics were tested, so a mask limits only its descendants.
    // Nested masks narrow: x 0 to 100 within 50 to 200 leaves 50 to 100.
    clip = clip ? clip->Intersect(bounds) : bounds;
  }
  const Transform& transform = *object.transform();
  for (size_t i = 0; i < transform.childCount(); ++i) {
    GameObject& child = *transform.GetChild(i)->gameObject();
    // activeSelf is enough here: the root was checked through the hierarchy, and the walk never
    // goes below an inactive object.
    if (!child.activeSelf()) continue;
    const auto* rect = child.GetComponent<RectTransform>();
    Walk(child, rect ? rect->PlaceIn(placement) : placement, clip, blocked);
  }
}

void UiRaycaster::TestGraphics(GameObject& object, const UiPlacement& placement, const std::optional<UiRect>& clip) {
  if (clip && !clip->Contains(point_)) return;
  for (Graphic* graphic : object.GetComponents<Graphic>()) {
    if (!graphic->enabled() || !graphic->raycastTarget()) continue;
    if (!RectTransform::Contains(placement, point_)) continue;
    best_ = UiRaycastHit{graphic, &object};
  }
}

}  // namespace engine
