/*
 * Rebuild puts the active children that have a RectTransform into fixed cells in child order, then
 * can fit the group's own height to the rows.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::Rebuild() {
  auto* own = GetComponent<RectTransform>();
  if (!own) return;
  const float rowWidth = columns_ * cellSize_.x + (columns_ - 1) * spacing_.x;
  const float innerWidth = own->rect().width() - padding_.left - padding_.right;
  // A row wider than the inner width starts at the left padding. Three 100-wide cells spaced 10
  // take 320; in 400 they start 40 further in.
  const float left = padding_.left + std::max(0.0f, innerWidth - rowWidth) * 0.5f;
  int index = 0;
  const Transform& children = *transform();
  for (size_t i = 0; i < children.childCount(); ++i) {
    GameObject* child = children.GetChild(i)->gameObject();
    auto* rect = child->GetComponent<RectTransform>();
    if (!rect || !child->activeSelf()) continue;
    // The index counts placed children only, so skipped ones leave no gap.
    const int column = index % columns_;
    const int row = index / columns_;
    ++index;
    rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect->SetPivot({0.0f, 1.0f});
    rect->SetSizeDelta(cellSize_);
    rect->SetAnchoredPosition(
        {left + column * (cellSize_.x + spacing_.x), -(padding_.top + row * (cellSize_.y + spacing_.y))});
  }
  if (!fitHeight_) return;
  // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
  const int rows = (index + columns_ - 1) / columns_;
  const float height = padding_.top + padding_.bottom + rows * cellSize_.y + std::max(0, rows - 1) * spacing_.y;
  own->SetSizeWithCurrentAnchors(1, height);
}

}  // namespace engine
