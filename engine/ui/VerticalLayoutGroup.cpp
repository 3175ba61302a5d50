/*
 * Places the active children below one another with a cursor that starts at the top padding and
 * moves down, hence negative, by each row's height and the spacing. Every run starts afresh from
 * the children's current sizes, so repeating it is harmless.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void VerticalLayoutGroup::Rebuild() {
  auto* own = GetComponent<RectTransform>();
  if (!own) return;
  // Serves as both anchor and pivot x, so a row's left edge, centre or right edge meets the same
  // place on the parent.
  const float across = alignment_ == Alignment::Left ? 0.0f : alignment_ == Alignment::Right ? 1.0f : 0.5f;
  float y = -padding_.top;
  int placed = 0;
  const Transform& children = *transform();
  for (size_t i = 0; i < children.childCount(); ++i) {
    GameObject* child = children.GetChild(i)->gameObject();
    auto* rect = child->GetComponent<RectTransform>();
    if (!rect || !child->activeSelf()) continue;
    if (placed++ > 0) y -= spacing_;
    const float height = rect->sizeDelta().y;
    if (controlChildWidth_) {
      rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
      rect->SetPivot({0.5f, 1.0f});
      // With stretched anchors the size is relative to the parent: paddings of 10 and 20 in a
      // width of 200 give -30, a row 170 wide, and the -5 shift below puts it at 10 to 180.
      rect->SetSizeDelta({-(padding_.left + padding_.right), height});
      rect->SetAnchoredPosition({(padding_.left - padding_.right) * 0.5f, y});
    } else {
      rect->SetAnchors({across, 1.0f}, {across, 1.0f});
      rect->SetPivot({across, 1.0f});
      const float x = across == 0.0f   ? padding_.left
                      : across == 1.0f ? -padding_.right
                                       : (padding_.left - padding_.right) * 0.5f;
      rect->SetAnchoredPosition({x, y});
    }
    y -= height;
  }
  // Two rows of 50 with spacing 5 and paddings of 10 leave y at -115, so the height becomes 125.
  if (fitHeight_) own->SetSizeWithCurrentAnchors(1, -y + padding_.bottom);
}

}  // namespace engine
