#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/ui/RectOffset.h"

namespace engine {

// Lays the active children out in cells of `cellSize`, `constraintCount` per row, left to right
// and then top down (the skin scene's rows of thumbnails). The rows are centred across the
// group. With fitHeight the group's own height follows its rows. Redone every frame before
// drawing; Rebuild() does it at once.
class GridLayoutGroup : public Behaviour {
 public:
  const glm::vec2& cellSize() const { return cellSize_; }
  void SetCellSize(glm::vec2 size) { cellSize_ = size; }
  const glm::vec2& spacing() const { return spacing_; }
  void SetSpacing(glm::vec2 spacing) { spacing_ = spacing; }
  int constraintCount() const { return columns_; }
  // At least 1.
  void SetConstraintCount(int columns) { columns_ = columns < 1 ? 1 : columns; }
  const RectOffset& padding() const { return padding_; }
  void SetPadding(const RectOffset& padding) { padding_ = padding; }
  bool fitHeight() const { return fitHeight_; }
  void SetFitHeight(bool fit) { fitHeight_ = fit; }

  void Rebuild();

 protected:
  void LateUpdate() override { Rebuild(); }

 private:
  glm::vec2 cellSize_{100.0f, 100.0f};
  glm::vec2 spacing_{0.0f};
  int columns_ = 1;
  RectOffset padding_;
  bool fitHeight_ = false;
};

}  // namespace engine
