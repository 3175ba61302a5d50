#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/Scroller.h"
#include "game/skin/SkinData.h"
#include "game/skin/SkinList.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

// The skin grid: its pages side by side in a paged scroll list, and a row of dots under it that
// lights the page shown.
class SkinScrollView : public engine::Behaviour {
 public:
  static constexpr engine::Color kCurrentDotColor{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr engine::Color kOtherDotColor{0.5f, 0.5f, 0.5f, 1.0f};

  // Shows these pages (one more dot per page) and keeps the page shown where it can.
  void UpdateData(const std::vector<SkinData>& items);
  // Shows the page at once and lights its dot.
  void SelectCell(int index);
  void UpdateSelection(int index);

  int pageCount() const { return _pageCount; }
  // The pages on show, in order.
  std::vector<SkinList*> Pages() const;
  const std::vector<engine::Ref<engine::Image>>& pageDots() const { return _pageList; }

  // Set in the scene.
  engine::Ref<engine::Scroller> scroller;
  std::shared_ptr<const engine::Prefab> _pageTemplate;
  std::shared_ptr<const engine::Prefab> skinIndex;
  engine::Ref<engine::Transform> _pageGroup;

 protected:
  void Start() override;

 private:
  void Bind();
  SkinList* PageAt(int index);
  void PlacePages(float position);
  void DestoryIndex();
  void GenerateIndex(int count);

  std::vector<engine::Ref<SkinList>> _pages;
  std::vector<engine::Ref<engine::Image>> _pageList;
  int _pageCount = 0;
  bool _bound = false;
};
