/*
 * Drives a horizontal ScrollRect as a row of pages, converting between its 0 to 1 position and a
 * position in pages. Bind sets up the list and forwards its change event. Update compares the
 * list's drag flag with the previous frame's: a new drag stops a glide, and a release starts one
 * to the page PageAfterDrag picks. A running glide sets the position every frame and selects its
 * page on arrival.
 */
#include "engine/ui/Scroller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/tween/Easing.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

ScrollRect* Scroller::scrollRect() const {
  if (ScrollRect* set = scrollRect_.get()) return set;
  return GetComponent<ScrollRect>();
}

RectTransform* Scroller::Content() const {
  ScrollRect* list = scrollRect();
  return list ? list->content() : nullptr;
}

float Scroller::PageWidth() const {
  ScrollRect* list = scrollRect();
  RectTransform* view = list ? list->viewport() : nullptr;
  return view ? view->rect().size().x : 0.0f;
}

void Scroller::Start() { Bind(); }

void Scroller::Bind() {
  if (bound_) return;
  ScrollRect* list = scrollRect();
  if (!list) return;
  // Set only once a list is found, so an earlier call without one leaves a later call free to
  // bind, and the listener is added once.
  bound_ = true;
  list->SetHorizontal(true);
  list->SetVertical(false);
  list->onValueChanged.AddListener([this](const glm::vec2&) { onValueChanged.Invoke(position()); });
}

void Scroller::SetTotalCount(int count) {
  Bind();
  totalCount_ = std::max(count, 0);
  if (RectTransform* content = Content()) {
    // Anchored and pivoted at the left edge, the content grows to the right and offset 0 shows the
    // first page.
    content->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    content->SetPivot({0.0f, 0.5f});
    content->SetSizeDelta({PageWidth() * static_cast<float>(std::max(totalCount_, 1)), 0.0f});
    content->SetAnchoredPosition({0.0f, 0.0f});
  }
  gliding_ = false;
  // The selection starts at -1, so the first call selects page 0.
  JumpTo(std::clamp(selected_, 0, std::max(totalCount_ - 1, 0)));
}

float Scroller::position() const {
  ScrollRect* list = scrollRect();
  if (!list || totalCount_ <= 1) return 0.0f;
  // The hidden width is one page less than the total: with 3 pages, 0.5 is page 1.
  return list->horizontalNormalizedPosition() * static_cast<float>(totalCount_ - 1);
}

void Scroller::SetPosition(float pages) {
  ScrollRect* list = scrollRect();
  if (!list) return;
  // A single page cannot scroll and would divide by zero below; listeners are still told, so they
  // can place it.
  if (totalCount_ <= 1) {
    onValueChanged.Invoke(0.0f);
    return;
  }
  const float before = position();
  list->SetHorizontalNormalizedPosition(pages / static_cast<float>(totalCount_ - 1));
  // The list tells only of a move; the pages are placed also when it stood there already.
  if (std::abs(position() - before) < 1e-5f) onValueChanged.Invoke(position());
}

int Scroller::ClampIndex(int index) const { return std::clamp(index, 0, std::max(totalCount_ - 1, 0)); }

void Scroller::Select(int index) {
  selected_ = index;
  onSelectionChanged.Invoke(index);
}

void Scroller::JumpTo(int index) {
  Bind();
  gliding_ = false;
  index = ClampIndex(index);
  SetPosition(static_cast<float>(index));
  undraggedPosition_ = position();
  Select(index);
}

void Scroller::ScrollTo(int index) {
  Bind();
  glideTo_ = ClampIndex(index);
  glideFrom_ = position();
  glideStart_ = Time::unscaledTimeAsDouble();
  gliding_ = true;
}

int Scroller::PageAfterDrag() const {
  const float moved = position() - dragStart_;
  const int from = ClampIndex(static_cast<int>(std::lround(dragStart_)));
  // With flickPages at 0.2, a drag from 1 to 1.3 gives page 2 although 1.3 rounds to 1; a drag to
  // 2.6 gives 3, as rounding may pass the neighbour.
  if (moved >= flickPages) return ClampIndex(std::max(from + 1, static_cast<int>(std::lround(position()))));
  if (moved <= -flickPages) return ClampIndex(std::min(from - 1, static_cast<int>(std::lround(position()))));
  return from;
}

void Scroller::Update() {
  ScrollRect* list = scrollRect();
  const bool dragging = list && list->isDragging();
  // The input has already moved the list this frame: the drag began where it last stood.
  if (dragging && !wasDragging_) {
    gliding_ = false;
    dragStart_ = undraggedPosition_;
  }
  if (!dragging && wasDragging_) ScrollTo(PageAfterDrag());
  wasDragging_ = dragging;
  if (!gliding_) {
    if (!dragging) undraggedPosition_ = position();
    return;
  }
  const double elapsed = Time::unscaledTimeAsDouble() - glideStart_;
  const float t = snapSeconds <= 0 ? 1.0f : std::min(static_cast<float>(elapsed / snapSeconds), 1.0f);
  const float eased = tween::Easing::Evaluate(tween::Ease::OutQuad, t);
  SetPosition(glideFrom_ + (static_cast<float>(glideTo_) - glideFrom_) * eased);
  // Kept current during the glide, so a drag that interrupts it is measured from where the glide
  // stood.
  undraggedPosition_ = position();
  if (t >= 1.0f) {
    // Cleared before Select, so a selection listener can start a new glide without it being
    // cancelled here.
    gliding_ = false;
    Select(glideTo_);
  }
}

}  // namespace engine
