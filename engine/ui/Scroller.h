#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Pages side by side in a horizontal scroll list: the list's content is `totalCount` viewports
// wide. The position counts pages (0 shows the first page, 1.5 half of the second and half of
// the third); while the list is dragged it follows the finger, and once it is let go it glides to
// a page: the next one when the drag went at least `flickPages` of a page that way, else back.
// A page is selected when the position comes to rest on it.
//
//   auto* scroller = list->AddComponent<engine::Scroller>();
//   scroller->onValueChanged.AddListener([this](float position) { PlacePages(position); });
//   scroller->onSelectionChanged.AddListener([this](int page) { LightDot(page); });
//   scroller->SetTotalCount(3);
//   scroller->JumpTo(2);
class Scroller : public Behaviour {
 public:
  UiEvent<float> onValueChanged;
  UiEvent<int> onSelectionChanged;

  float snapSeconds = 0.25f;
  float flickPages = 0.2f;

  // The scroll list on this object unless set.
  ScrollRect* scrollRect() const;
  void SetScrollRect(ScrollRect* list) { scrollRect_ = list; }

  int totalCount() const { return totalCount_; }
  // Sizes the content for that many pages; the selection stays on a page that still exists.
  void SetTotalCount(int count);
  float position() const;
  int selectedIndex() const { return selected_; }
  // Shows the page at once (clamped to the pages there are) and selects it.
  void JumpTo(int index);
  // Glides to the page over snapSeconds of unscaled time and selects it there.
  void ScrollTo(int index);

 protected:
  void Start() override;
  void Update() override;

 private:
  // Listens to the scroll list from the first call that needs it, also before Start.
  void Bind();
  RectTransform* Content() const;
  float PageWidth() const;
  void SetPosition(float pages);
  void Select(int index);
  int ClampIndex(int index) const;
  int PageAfterDrag() const;

  Ref<ScrollRect> scrollRect_;
  bool bound_ = false;
  int totalCount_ = 0;
  int selected_ = -1;
  bool wasDragging_ = false;
  bool gliding_ = false;
  float glideFrom_ = 0;
  int glideTo_ = 0;
  double glideStart_ = 0;
  float dragStart_ = 0;
  float undraggedPosition_ = 0;
};

}  // namespace engine
