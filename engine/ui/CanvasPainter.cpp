/*
 * Walks a canvas tree from its root placement and appends paint commands to the list. Each object
 * combines the alpha from above with its own groups, paints its graphics, then recurses into its
 * children with their placements. Layout has y pointing up from the bottom of the screen while the
 * paint list has it pointing down from the top, so y is flipped as boxes and clips are emitted.
 */
#include "engine/ui/CanvasPainter.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

// The reset to 1 runs over all groups before any multiplication, so component order does not
// matter. With 0.5 above and two groups at 0.8 and 0.5, one ignoring its parents, the result is
// 0.4.
float AlphaFrom(const GameObject& object, float alphaAbove) {
  float alpha = alphaAbove;
  const auto groups = object.GetComponents<CanvasGroup>();
  for (const CanvasGroup* group : groups) {
    if (group->ignoreParentGroups()) alpha = 1.0f;
  }
  for (const CanvasGroup* group : groups) alpha *= group->alpha();
  return alpha;
}

// g++ 12 warns, wrongly, that moving a paint command holding one of the small clip commands
// reads the variant's other members uninitialised.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
void PushClip(UiPaintList& list, glm::vec2 min, glm::vec2 max) { list.Add(UiPushClip{min, max}); }
void PopClip(UiPaintList& list) { list.Add(UiPopClip{}); }
#pragma GCC diagnostic pop

}  // namespace

// The box is left unrotated, with the angle and pivot given separately. On a screen 1000 high, a
// box from y 100 to 300 becomes 700 to 900: the flip swaps the edges, so the new min comes from
// the old high. It also reverses the turning direction, hence the negated angle.
UiBox CanvasPainter::ToBox(const UiPlacement& placement, float screenHeight) {
  const glm::mat3& m = placement.toScreen;
  const glm::vec2 pivot(m[2].x, m[2].y);
  const glm::vec2 scale(glm::length(glm::vec2(m[0])), glm::length(glm::vec2(m[1])));
  const float counterClockwise = glm::degrees(std::atan2(m[0].y, m[0].x));
  const glm::vec2 low = pivot + placement.rect.min * scale;
  const glm::vec2 high = pivot + placement.rect.max * scale;
  UiBox box;
  box.min = {low.x, screenHeight - high.y};
  box.max = {high.x, screenHeight - low.y};
  box.rotationDegrees = std::abs(counterClockwise) < 1e-4f ? 0.0f : -counterClockwise;
  box.pivot = {pivot.x, screenHeight - pivot.y};
  return box;
}

void CanvasPainter::PaintCanvas(const Canvas& canvas) {
  GameObject& root = *canvas.gameObject();
  if (!root.activeInHierarchy()) return;
  PaintObject(root, canvas.RootPlacement(screenSize_), 1.0f);
}

void CanvasPainter::PaintObject(GameObject& object, const UiPlacement& placement, float alphaAbove) {
  const float alpha = AlphaFrom(object, alphaAbove);
  if (alpha <= 0.0f) return;
  // The object's own graphics come before the clip is pushed, so its mask affects only its
  // children.
  PaintGraphics(object, placement, alpha);
  const auto* mask = object.GetComponent<RectMask2D>();
  const bool clips = mask && mask->enabled();
  if (clips) {
    const UiRect bounds = RectTransform::Bounds(placement);
    PushClip(list_, {bounds.min.x, screenSize_.y - bounds.max.y}, {bounds.max.x, screenSize_.y - bounds.min.y});
  }
  const Transform& transform = *object.transform();
  for (size_t i = 0; i < transform.childCount(); ++i) {
    GameObject& child = *transform.GetChild(i)->gameObject();
    // activeSelf is enough here, since the root was checked in the hierarchy and the walk descends
    // only through active objects.
    if (!child.activeSelf()) continue;
    const auto* rect = child.GetComponent<RectTransform>();
    // A child without a RectTransform passes its parent's placement on unchanged.
    PaintObject(child, rect ? rect->PlaceIn(placement) : placement, alpha);
  }
  // Must match the push above, or the clip would also cut later siblings.
  if (clips) PopClip(list_);
}

void CanvasPainter::PaintGraphics(GameObject& object, const UiPlacement& placement, float alpha) {
  const auto graphics = object.GetComponents<Graphic>();
  if (graphics.empty()) return;
  const UiBox box = ToBox(placement, screenSize_.y);
  const float pixelsPerUnit = glm::length(glm::vec2(placement.toScreen[1]));
  for (const Graphic* graphic : graphics) {
    if (!graphic->enabled()) continue;
    const float fade = alpha * graphic->crossFadeAlpha();
    if (fade <= 0.0f) continue;
    GraphicPaint paint;
    paint.box = box;
    paint.color = graphic->color();
    if (const Selectable* source = graphic->tintSource()) paint.color *= source->CurrentTint();
    paint.color.a *= fade;
    paint.fade = fade;
    paint.pixelsPerUnit = pixelsPerUnit;
    graphic->Paint(list_, paint);
  }
}

}  // namespace engine
