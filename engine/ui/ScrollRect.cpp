/*
 * Scrolls a content rectangle within a viewport by changing the content's anchored position.
 * Bounds measures both in the viewport's own space, and the normalised position, the limits and
 * the offsets are derived from that pair. A drag remembers the pointer and the content at its
 * start; each drag event applies the whole movement from there, and KeepInside then pulls the
 * content back within its limits.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include <glm/matrix.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Differences below this, in the viewport's units, count as none, so rounding errors cause no
// move.
constexpr float Tiny = 1e-4f;

UiRect BoxIn(const UiPlacement& space, const UiPlacement& placed) {
  // Goes through screen space, so the two rectangles need not be parent and child. The viewport's
  // matrix must be invertible, which Bounds checks first.
  const glm::mat3 toSpace = glm::inverse(space.toScreen) * placed.toScreen;
  const glm::vec2 corners[] = {
      placed.rect.min, {placed.rect.min.x, placed.rect.max.y}, placed.rect.max, {placed.rect.max.x, placed.rect.min.y}};
  UiRect box{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
  for (const glm::vec2& corner : corners) {
    const glm::vec3 p = toSpace * glm::vec3(corner, 1.0f);
    box.min = glm::min(box.min, glm::vec2(p));
    box.max = glm::max(box.max, glm::vec2(p));
  }
  return box;
}

// How far the content has moved past the viewport's low edge, from 0 to 1: vertically 1 shows
// the top (the content's low edge is far below the viewport's), horizontally 1 shows the right
// edge (the content's left edge is far left of the viewport's).
float PositionOf(int axis, const UiRect& view, const UiRect& box) {
  const float hidden = box.size()[axis] - view.size()[axis];
  // For a view from 0 to 100 and content 300 long starting at -50, 200 is hidden and the position
  // is 50 / 200 = 0.25. Equal sizes would divide by zero, so NormalizedPosition handles them
  // before calling.
  return (view.min[axis] - box.min[axis]) / hidden;
}

}  // namespace

RectTransform* ScrollRect::content() const {
  if (RectTransform* set = content_.get()) return set;
  const Transform* found = transform()->Find(std::string(ViewportName) + "/" + ContentName);
  return found ? found->gameObject()->GetComponent<RectTransform>() : nullptr;
}

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* set = viewport_.get()) return set;
  if (const Transform* found = transform()->Find(ViewportName)) {
    if (auto* view = found->gameObject()->GetComponent<RectTransform>()) return view;
  }
  // Reached when there is no child of that name or it has no RectTransform.
  return GetComponent<RectTransform>();
}

bool ScrollRect::Bounds(UiRect& view, UiRect& box) const {
  RectTransform* contentRect = content();
  RectTransform* viewRect = viewport();
  if (!contentRect || !viewRect) return false;
  const UiPlacement viewPlacement = viewRect->placement();
  if (std::abs(glm::determinant(viewPlacement.toScreen)) < 1e-12f) return false;
  view = viewPlacement.rect;
  box = BoxIn(viewPlacement, contentRect->placement());
  return true;
}

float ScrollRect::NormalizedPosition(int axis) const {
  UiRect view, box;
  if (!Bounds(view, box)) return restingPosition_[axis];
  if (std::abs(box.size()[axis] - view.size()[axis]) < Tiny) return restingPosition_[axis];
  return PositionOf(axis, view, box);
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
  value = std::clamp(value, 0.0f, 1.0f);
  UiRect view, box;
  if (!Bounds(view, box)) return;
  const float hidden = box.size()[axis] - view.size()[axis];
  // PositionOf solved for the content's low edge: 0.25 with 200 hidden and the view at 0 puts it
  // at -50.
  const float wantedMin = view.min[axis] - value * hidden;
  glm::vec2 offset(0.0f);
  offset[axis] = wantedMin - box.min[axis];
  // Stored before the early return, so the request is remembered even when the content has no way
  // to move.
  restingPosition_[axis] = value;
  if (std::abs(offset[axis]) < Tiny) return;
  MoveContent(offset);
  onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::MoveContent(glm::vec2 viewportOffset) {
  RectTransform* contentRect = content();
  RectTransform* viewRect = viewport();
  if (!contentRect || !viewRect) return;
  // The content's anchored position lives in its parent's space.
  const GameObject* parent = contentRect->gameObject()->parent();
  const auto* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
  glm::vec2 offset = viewportOffset;
  if (parentRect && parentRect != viewRect) {
    const glm::mat3 toParent = glm::inverse(parentRect->placement().toScreen) * viewRect->placement().toScreen;
    // The zero third component makes this a direction: rotation and scale apply to it, translation
    // does not.
    offset = glm::vec2(toParent * glm::vec3(viewportOffset, 0.0f));
  }
  contentRect->SetAnchoredPosition(contentRect->anchoredPosition() + offset);
}

void ScrollRect::KeepInside() {
  UiRect view, box;
  if (!Bounds(view, box)) return;
  // One measurement serves both axes, because a move along one viewport axis leaves the box
  // unchanged along the other.
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = box.size()[axis] - view.size()[axis];
    // Content that fits is pinned, to the top vertically and to the left horizontally. Longer
    // content keeps its low edge between view.min - hidden and view.min: for a view from 0 to 100
    // and content of 300, between -200 and 0.
    const float wantedMin = hidden <= 0.0f ? (axis == 1 ? view.max[axis] - box.size()[axis] : view.min[axis])
                                           : std::clamp(box.min[axis], view.min[axis] - hidden, view.min[axis]);
    glm::vec2 offset(0.0f);
    offset[axis] = wantedMin - box.min[axis];
    if (std::abs(offset[axis]) >= Tiny) MoveContent(offset);
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  RectTransform* contentRect = content();
  RectTransform* viewRect = viewport();
  if (!contentRect || !viewRect) return;
  // Starting from the press position makes the first move include the distance covered before the
  // drag began.
  const auto start = viewRect->ScreenPointToLocalPoint(eventData.pressPosition);
  if (!start) return;
  dragging_ = true;
  dragStartPointer_ = *start;
  dragStartContent_ = contentRect->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  RectTransform* contentRect = content();
  RectTransform* viewRect = viewport();
  if (!dragging_ || !contentRect || !viewRect) return;
  const auto now = viewRect->ScreenPointToLocalPoint(eventData.position);
  if (!now) return;
  const glm::vec2 before = normalizedPosition();
  glm::vec2 moved = *now - dragStartPointer_;
  if (!horizontal_) moved.x = 0.0f;
  if (!vertical_) moved.y = 0.0f;
  // Going back to the start before each move keeps clamping from adding up: a pointer 50 past the
  // end must return those 50 before the content moves again. It also means a position set from
  // code during a drag is overwritten by the next drag event.
  contentRect->SetAnchoredPosition(dragStartContent_);
  MoveContent(moved);
  KeepInside();
  const glm::vec2 after = normalizedPosition();
  if (after != before) onValueChanged.Invoke(after);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

}  // namespace engine
