#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/core/Prefab.h"

// The parts the skin grid is made of, built in code:
//
//   SkinPage             one page (SkinList): six cells, three to a row, and the "scroll"
//     SkinCell1..6       animator state that shrinks and fades a page as it leaves the centre
//       Thumb            the skin's picture, black while it is locked
//       Select           the mark of the worn skin or equipped item
//       Question         "?" over a locked item
//   PageDot              one dot of the page row
//
// A cell is renamed "SkinCell_<skin name>" when it shows a skin, so scripts and tests can tap a
// skin by its name.
class SkinPageTemplates {
 public:
  static constexpr glm::vec2 kCellSize{176, 196};
  static constexpr glm::vec2 kCellSpacing{16, 18};
  static constexpr glm::vec2 kDotSize{22, 22};
  static constexpr float kDotSpacing = 18;
  // How small and faint a page is one page away from the centre.
  static constexpr float kSidePageScale = 0.85f;
  static constexpr float kSidePageAlpha = 0.4f;

  static std::shared_ptr<const engine::Prefab> Page();
  static std::shared_ptr<const engine::Prefab> Dot();
};
