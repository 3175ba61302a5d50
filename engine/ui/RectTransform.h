#pragma once

#include <array>
#include <optional>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {

// The layout rectangle of a UI object, relative to its parent's rectangle.
//
// The anchors are fractions of the parent rectangle (0,0 bottom left, 1,1 top right). The
// rectangle's size is the anchors' span plus `sizeDelta`; its pivot (a fraction of its own size)
// sits at the anchors' reference point plus `anchoredPosition`. Units are canvas units (the
// canvas scaler turns them into pixels). Scale and rotation are the object's Transform local
// scale and rotation about z, applied about the pivot, so scale and rotate tweens on the
// Transform move UI too.
//
//   auto* rt = button->AddComponent<engine::RectTransform>();
//   rt->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});   // bottom centre of the parent
//   rt->SetPivot({0.5f, 0.0f});
//   rt->SetAnchoredPosition({0, 120});
//   rt->SetSizeDelta({300, 100});
//   rt->SetStretch();                              // fill the parent instead
//
// The parent rectangle is the rectangle of the nearest ancestor that has one; a canvas at the
// root of the UI fills the screen. Screen positions are pixels from the bottom left, y up.
class RectTransform final : public Component {
 public:
  RectTransform();

  const glm::vec2& anchorMin() const { return anchorMin_; }
  const glm::vec2& anchorMax() const { return anchorMax_; }
  const glm::vec2& pivot() const { return pivot_; }
  const glm::vec2& anchoredPosition() const { return anchoredPosition_; }
  const glm::vec2& sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(glm::vec2 value) { anchorMin_ = value; }
  void SetAnchorMax(glm::vec2 value) { anchorMax_ = value; }
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  void SetPivot(glm::vec2 value) { pivot_ = value; }
  void SetAnchoredPosition(glm::vec2 value) { anchoredPosition_ = value; }
  void SetSizeDelta(glm::vec2 value) { sizeDelta_ = value; }
  // Anchors at the parent's corners, no size delta, no offset: the parent's whole rectangle.
  void SetStretch();
  // Changes sizeDelta so the rectangle's width (axis 0) or height (axis 1) becomes `size`.
  void SetSizeWithCurrentAnchors(int axis, float size);

  glm::vec3 localScale() const;
  void SetLocalScale(const glm::vec3& scale);
  // Rotation about the screen normal, counter-clockwise, in degrees.
  float localRotationDegrees() const;
  void SetLocalRotationDegrees(float degrees);

  // The rectangle in its own space: the pivot at the origin, size from the parent now.
  UiRect rect() const;
  UiPlacement placement() const;
  // Corners in screen pixels: bottom left, top left, top right, bottom right.
  std::array<glm::vec2, 4> GetWorldCorners() const;
  // The axis-aligned screen box around the corners.
  UiRect screenBounds() const;
  glm::vec2 screenCenter() const;
  bool ContainsScreenPoint(glm::vec2 screenPoint) const;
  // The screen point in this rectangle's own space (pivot at the origin); none when the
  // rectangle is scaled to nothing.
  std::optional<glm::vec2> ScreenPointToLocalPoint(glm::vec2 screenPoint) const;

  // The child's placement inside a parent placed as `parent`; the UI walks use it top down.
  UiPlacement PlaceIn(const UiPlacement& parent) const;
  static std::array<glm::vec2, 4> Corners(const UiPlacement& placement);
  static UiRect Bounds(const UiPlacement& placement);
  static std::optional<glm::vec2> ToLocal(const UiPlacement& placement, glm::vec2 screenPoint);
  static bool Contains(const UiPlacement& placement, glm::vec2 screenPoint);

 private:
  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 anchoredPosition_{0.0f};
  glm::vec2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
