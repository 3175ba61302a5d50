/*
 * Lays the skin pages side by side in the scroller and keeps the dots in step. UpdateData fills
 * the pages, rebuilds the dots and then gives the scroller its count; from there the scroller's
 * events drive the page poses and the lit dot. Page objects are kept and reused between calls,
 * while the dots are made anew.
 */
#include "game/skin/SkinScrollView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

void SkinScrollView::Start() { Bind(); }

// Both Start and UpdateData call this, whichever comes first; the flag keeps the listeners from
// being added twice. Without a scroller the flag stays unset, so a later call can still bind.
void SkinScrollView::Bind() {
  if (_bound || !scroller) return;
  _bound = true;
  scroller->onValueChanged.AddListener([this](const float& position) { PlacePages(position); });
  scroller->onSelectionChanged.AddListener([this](const int& index) { UpdateSelection(index); });
}

// Creates pages up to the index on demand and keeps them; null when the scroll content or the
// template is not set.
SkinList* SkinScrollView::PageAt(int index) {
  while (static_cast<int>(_pages.size()) <= index) {
    engine::ScrollRect* list = scroller ? scroller->scrollRect() : nullptr;
    engine::RectTransform* content = list ? list->content() : nullptr;
    if (!content || !_pageTemplate) return nullptr;
    engine::GameObject* page = engine::Object::Instantiate(*_pageTemplate, content->transform());
    _pages.emplace_back(page->GetComponent<SkinList>());
  }
  return _pages[index].get();
}

void SkinScrollView::UpdateData(const std::vector<SkinData>& items) {
  Bind();
  _pageCount = static_cast<int>(items.size());
  engine::ScrollRect* list = scroller ? scroller->scrollRect() : nullptr;
  const float pageWidth = list && list->viewport() ? list->viewport()->rect().size().x : 0.0f;
  // Runs over the larger of the two counts, so pages left from a longer list get hidden: with 2
  // items and 5 pages made, pages 2 to 4 are switched off.
  for (int index = 0; index < std::max(_pageCount, static_cast<int>(_pages.size())); ++index) {
    SkinList* page = index < _pageCount ? PageAt(index) : _pages[index].get();
    if (!page) continue;
    page->gameObject()->SetActive(index < _pageCount);
    if (index >= _pageCount) continue;
    if (auto* rect = page->GetComponent<engine::RectTransform>()) {
      // Anchored to the left edge and stretched to full height; at a width of 300, page 2 starts
      // at x = 600.
      rect->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
      rect->SetPivot({0.0f, 0.5f});
      rect->SetSizeDelta({pageWidth, 0.0f});
      rect->SetAnchoredPosition({pageWidth * static_cast<float>(index), 0.0f});
    }
    page->UpdateContent(items[index]);
  }
  DestoryIndex();
  GenerateIndex(_pageCount);
  if (scroller) scroller->SetTotalCount(_pageCount);
}

std::vector<SkinList*> SkinScrollView::Pages() const {
  std::vector<SkinList*> shown;
  for (int index = 0; index < _pageCount && index < static_cast<int>(_pages.size()); ++index) {
    if (SkinList* page = _pages[index].get()) shown.push_back(page);
  }
  return shown;
}

void SkinScrollView::PlacePages(float position) {
  const std::vector<SkinList*> pages = Pages();
  for (size_t index = 0; index < pages.size(); ++index) {
    // One page of distance is half the range: at position 1, page 0 gets 0, page 1 gets 0.5 and
    // page 2 gets 1. Page 3 would get 1.5 and is clamped to 1.
    pages[index]->UpdatePosition(std::clamp(0.5f + (static_cast<float>(index) - position) * 0.5f, 0.0f, 1.0f));
  }
}

void SkinScrollView::SelectCell(int index) {
  if (!scroller) return;
  scroller->JumpTo(index);
  // Lights the dot of the page the scroller reports after the jump, which need not be the index
  // asked for.
  UpdateSelection(scroller->selectedIndex());
}

void SkinScrollView::UpdateSelection(int index) {
  for (size_t dot = 0; dot < _pageList.size(); ++dot) {
    if (engine::Image* image = _pageList[dot].get()) {
      image->SetColor(static_cast<int>(dot) == index ? kCurrentDotColor : kOtherDotColor);
    }
  }
}

void SkinScrollView::DestoryIndex() {
  for (const engine::Ref<engine::Image>& dot : _pageList) {
    if (engine::Image* image = dot.get()) {
      // Gone from this very frame's picture, though destroyed only at its end.
      image->gameObject()->SetActive(false);
      engine::Object::Destroy(image->gameObject());
    }
  }
  _pageList.clear();
}

void SkinScrollView::GenerateIndex(int count) {
  if (!skinIndex || !_pageGroup) return;
  // The dots make one centred row.
  if (auto* row = _pageGroup->gameObject()->GetComponent<engine::GridLayoutGroup>()) row->SetConstraintCount(count);
  for (int index = 0; index < count; ++index) {
    engine::GameObject* dot = engine::Object::Instantiate(*skinIndex, _pageGroup.get());
    _pageList.emplace_back(dot->GetComponent<engine::Image>());
  }
}
