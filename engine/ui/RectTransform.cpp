/*
 * Works out where a UI rectangle lands on screen. A placement pairs a rectangle in its own space,
 * pivot at the origin, with a matrix from that space to screen pixels. PlacementOf climbs the
 * parents to a root canvas or the bare screen, and PlaceIn composes one level on the way back
 * down. Nothing is cached, so each placement query repeats the climb; the static helpers take a
 * finished placement and spare a caller that.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

glm::mat3 Translation(glm::vec2 offset) {
  glm::mat3 m(1.0f);
  m[2] = glm::vec3(offset, 1.0f);
  return m;
}

glm::mat3 RotationScale(float degrees, glm::vec2 scale) {
  const float radians = glm::radians(degrees);
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  glm::mat3 m(1.0f);
  // The columns are where the x and y axes land, so scale applies before rotation: 90 degrees with
  // scale (2, 1) sends (1, 0) to (0, 2).
  m[0] = glm::vec3(c * scale.x, s * scale.x, 0.0f);
  m[1] = glm::vec3(-s * scale.y, c * scale.y, 0.0f);
  return m;
}

UiPlacement PlacementOf(const GameObject& object) {
  // A root canvas ends the climb, even when it has a parent or a RectTransform of its own.
  if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
    return canvas->RootPlacement(Ui::screenSize());
  }
  const UiPlacement parent =
      object.parent() ? PlacementOf(*object.parent()) : Canvas::ScreenPlacement(Ui::screenSize());
  const auto* rect = object.GetComponent<RectTransform>();
  return rect ? rect->PlaceIn(parent) : parent;
}

}  // namespace

RectTransform::RectTransform() { SkipFrameCallbacks(); }

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
}

void RectTransform::SetStretch() {
  SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  sizeDelta_ = glm::vec2(0.0f);
  anchoredPosition_ = glm::vec2(0.0f);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  if (axis != 0 && axis != 1) return;
  const UiRect parent = gameObject()->parent() ? PlacementOf(*gameObject()->parent()).rect
                                               : Canvas::ScreenPlacement(Ui::screenSize()).rect;
  // With a parent 400 wide and anchors at 0.25 and 0.75 the span is 200, so a size of 300 stores a
  // delta of 100. The delta fits the parent's size now; with the anchors apart, a later parent
  // resize changes the result.
  const float span = parent.size()[axis] * (anchorMax_[axis] - anchorMin_[axis]);
  sizeDelta_[axis] = size - span;
}

glm::vec3 RectTransform::localScale() const { return transform()->localScale(); }
void RectTransform::SetLocalScale(const glm::vec3& scale) { transform()->SetLocalScale(scale); }

// Reads the angle from where the rotation sends the x axis, so it comes back within -180 to 180:
// 270 degrees set reads as -90.
float RectTransform::localRotationDegrees() const {
  const glm::vec3 x = transform()->localRotation() * glm::vec3(1.0f, 0.0f, 0.0f);
  return glm::degrees(std::atan2(x.y, x.x));
}

void RectTransform::SetLocalRotationDegrees(float degrees) {
  transform()->SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
}

UiPlacement RectTransform::PlaceIn(const UiPlacement& parent) const {
  const glm::vec2 anchorLow = parent.rect.min + parent.rect.size() * anchorMin_;
  const glm::vec2 anchorHigh = parent.rect.min + parent.rect.size() * anchorMax_;
  const glm::vec2 size = (anchorHigh - anchorLow) + sizeDelta_;
  const glm::vec2 pivotAt = anchorLow + (anchorHigh - anchorLow) * pivot_ + anchoredPosition_;
  const glm::vec3 scale = localScale();
  const bool turned = transform()->localRotation() != glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  UiPlacement placed;
  placed.rect = {-size * pivot_, size * (glm::vec2(1.0f) - pivot_)};
  // Read right to left: scale and turn about the pivot at the origin, move the pivot to its place
  // in the parent, then apply the parent's own matrix. Another order would turn the rectangle
  // about the wrong point.
  placed.toScreen = parent.toScreen * Translation(pivotAt) *
                    RotationScale(turned ? localRotationDegrees() : 0.0f, {scale.x, scale.y});
  return placed;
}

UiPlacement RectTransform::placement() const { return PlacementOf(*gameObject()); }
UiRect RectTransform::rect() const { return placement().rect; }

std::array<glm::vec2, 4> RectTransform::Corners(const UiPlacement& placement) {
  const UiRect& r = placement.rect;
  return {placement.ToScreen(r.min), placement.ToScreen({r.min.x, r.max.y}), placement.ToScreen(r.max),
          placement.ToScreen({r.max.x, r.min.y})};
}

UiRect RectTransform::Bounds(const UiPlacement& placement) {
  const auto corners = Corners(placement);
  UiRect bounds{corners[0], corners[0]};
  for (const glm::vec2& corner : corners) {
    bounds.min = glm::min(bounds.min, corner);
    bounds.max = glm::max(bounds.max, corner);
  }
  return bounds;
}

std::array<glm::vec2, 4> RectTransform::GetWorldCorners() const { return Corners(placement()); }
UiRect RectTransform::screenBounds() const { return Bounds(placement()); }
glm::vec2 RectTransform::screenCenter() const {
  const UiPlacement placed = placement();
  return placed.ToScreen(placed.rect.center());
}

std::optional<glm::vec2> RectTransform::ToLocal(const UiPlacement& placement, glm::vec2 screenPoint) {
  // A zero scale on either axis, here or in an ancestor, makes the determinant zero, and the
  // inverse would divide by it.
  if (std::abs(glm::determinant(placement.toScreen)) < 1e-12f) return std::nullopt;
  const glm::vec3 local = glm::inverse(placement.toScreen) * glm::vec3(screenPoint, 1.0f);
  return glm::vec2(local.x, local.y);
}

// Tests in the rectangle's own space, so a turned rectangle is hit by its true shape and not by
// its wider screen box.
bool RectTransform::Contains(const UiPlacement& placement, glm::vec2 screenPoint) {
  const auto local = ToLocal(placement, screenPoint);
  return local && placement.rect.Contains(*local);
}

std::optional<glm::vec2> RectTransform::ScreenPointToLocalPoint(glm::vec2 screenPoint) const {
  return ToLocal(placement(), screenPoint);
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint) const { return Contains(placement(), screenPoint); }

}  // namespace engine
