/*
 * Keeps a small window of cells in step with a long scrolling list. CreateRoadMap resets the
 * state, sizes the content and hooks up the scroll listener; after that RefreshVisibleCells turns
 * the scroll offset into a range of orders, moves cells outside it from built_ to spare_, and
 * fills the gaps through TakeCell and PlaceCell. Taps come back through OnCellReplay, which passes
 * on one per map. CreateRoadMap has to run before SetScrollPos, which works from the LastElement
 * and cellCount_ set there.
 */
#include "game/popups/RoadMapPopup.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/GameReport.h"
#include "game/core/GlobalSceneName.h"
#include "game/core/RewardType.h"
#include "game/core/Service.h"
#include "game/services/AnalyticsService.h"
#include "game/services/ParameterService.h"
#include "game/services/StageService.h"
#include "game/util/ScrollRectExtension.h"
#include "game/util/ZorvDebug.h"

namespace {
// Cells built beyond each edge of the view, so a short scroll never shows a gap.
constexpr int32_t kSpareRows = 1;
}  // namespace

int32_t RoadMapPopup::CellCount(int32_t currentStageNum) {
  // With a threshold of 10 and a least count of 30, stage 5 gives max(15, 30) = 30 cells and stage
  // 50 gives 60.
  const auto threshold = static_cast<int32_t>(Service::Param()->GetParam("threshold_display_roadmap_stage"));
  const auto least = static_cast<int32_t>(Service::Param()->GetParam("display_roadmap_stage_count"));
  return std::max(currentStageNum + threshold, least);
}

void RoadMapPopup::StartRewardReplay(int32_t orderId) {
  StageService& stages = *Service::Stage();
  stages.ResetNowStage();
  stages.RewardStageOrder = orderId;
  Service::Analytics()->SendRewardType(RewardType::RewardStage);
  engine::SceneManager::LoadScene(GlobalSceneName::InGame);
}

void RoadMapPopup::CreateRoadMap(int32_t currentStageNum, std::function<void(int32_t)> onClick) {
  onClick_ = std::move(onClick);
  replayStarted_ = false;
  cellCount_ = std::max(CellCount(currentStageNum), 0);
  // Stage 13 gives 12, and stage 1 gives 0, for which SetScrollPos leaves the list where it is.
  LastElement = std::clamp(currentStageNum - 1, 0, cellCount_);
  // Cells of the former map are switched off and kept for TakeCell. built_ has to end up empty,
  // because RefreshVisibleCells skips orders it finds there and would leave them with the former
  // map's content.
  for (auto& [order, cell] : built_) {
    if (cell) cell->gameObject()->SetActive(false);
    spare_.push_back(cell);
  }
  built_.clear();
  draws_.clear();
  if (engine::RectTransform* content = StageCellContent.get()) {
    // With anchors and pivot at the top edge, y = 0 is the start of the list and y grows as the
    // list scrolls down, which is how RefreshVisibleCells reads it.
    content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content->SetPivot({0.5f, 1.0f});
    content->SetSizeDelta({content->sizeDelta().x, TotalHeight()});
    content->SetAnchoredPosition({content->anchoredPosition().x, 0.0f});
  }
  // The marker comes after the last cell.
  if (engine::RectTransform* marker = ContinueImage.get()) {
    marker->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    marker->SetPivot({0.5f, 1.0f});
    marker->SetAnchoredPosition({0.0f, -CellHeight * static_cast<float>(cellCount_)});
  }
  ListenToScrolling();
  RefreshVisibleCells();
}

void RoadMapPopup::SetScrollPos() {
  engine::ScrollRect* scroll = _scrollRect.get();
  if (!scroll || LastElement <= 0) return;
  // Order 12 with cells 200 high starts 11 * 200 = 2200 below the top.
  const float before = CellHeight * static_cast<float>(LastElement - 1);
  scroll->SetVerticalNormalizedPosition(
      ScrollRectExtension::PositionOf(before, CellHeight, TotalHeight(), ScrollRectExtension::kCentering));
  RefreshVisibleCells();
}

RoadMapCell* RoadMapPopup::CellOf(int32_t orderId) const {
  const auto found = built_.find(orderId);
  return found == built_.end() ? nullptr : found->second.get();
}

std::vector<RoadMapCell*> RoadMapPopup::BuiltCells() const {
  std::vector<RoadMapCell*> cells;
  for (const auto& [order, cell] : built_) {
    if (cell) cells.push_back(cell.get());
  }
  std::sort(cells.begin(), cells.end(),
            [](const RoadMapCell* a, const RoadMapCell* b) { return a->orderId() < b->orderId(); });
  return cells;
}

void RoadMapPopup::OnEnable() { GameReport::PopupShown(kReportName); }

void RoadMapPopup::OnDisable() { GameReport::PopupHidden(kReportName); }

void RoadMapPopup::ListenToScrolling() {
  // The listener outlives a single map, so a second CreateRoadMap must not add another one.
  if (listening_ || !_scrollRect) return;
  listening_ = true;
  _scrollRect->onValueChanged.AddListener([this](const glm::vec2&) { RefreshVisibleCells(); });
}

void RoadMapPopup::RefreshVisibleCells() {
  engine::RectTransform* content = StageCellContent.get();
  if (!content || !_cellTemplate || cellCount_ == 0 || CellHeight <= 0.0f) return;
  const engine::RectTransform* view = _scrollRect ? _scrollRect->viewport() : nullptr;
  const float viewHeight = view ? view->rect().height() : CellHeight;
  const float scrolled = std::max(content->anchoredPosition().y, 0.0f);
  // With cells 200 high, a view of 900 and y = 450, the orders in view are 3 to 7; the spare row
  // makes first = 2 + 1 - 1 = 2 and last = 7 + 1 = 8. Both ends are then held within 1 and
  // cellCount_.
  const auto first = std::max<int32_t>(1, static_cast<int32_t>(std::floor(scrolled / CellHeight)) + 1 - kSpareRows);
  const auto last =
      std::min<int32_t>(cellCount_, static_cast<int32_t>(std::ceil((scrolled + viewHeight) / CellHeight)) + kSpareRows);
  for (auto it = built_.begin(); it != built_.end();) {
    // An entry whose cell no longer exists is dropped too, so the loop below builds that order
    // again.
    if (it->first < first || it->first > last || !it->second) {
      if (it->second) {
        it->second->gameObject()->SetActive(false);
        spare_.push_back(it->second);
      }
      it = built_.erase(it);
    } else {
      ++it;
    }
  }
  for (int32_t order = first; order <= last; ++order) {
    if (built_.count(order) != 0) continue;
    RoadMapCell* cell = TakeCell();
    // The next rows would need the same template, so a failure ends the pass instead of logging
    // once per row.
    if (!cell) return;
    PlaceCell(*cell, order);
    built_[order] = cell;
  }
}

RoadMapCell* RoadMapPopup::TakeCell() {
  // Entries whose cell is gone are thrown away on the way; a new cell is made only when no spare
  // is left.
  while (!spare_.empty()) {
    engine::Ref<RoadMapCell> cell = spare_.back();
    spare_.pop_back();
    if (cell) {
      cell->gameObject()->SetActive(true);
      return cell.get();
    }
  }
  engine::GameObject* made = engine::Object::Instantiate(*_cellTemplate, StageCellContent->transform());
  auto* cell = made ? made->GetComponent<RoadMapCell>() : nullptr;
  if (!cell) ZorvDebug::LogError("RoadMapPopup: the cell template has no RoadMapCell");
  return cell;
}

void RoadMapPopup::PlaceCell(RoadMapCell& cell, int32_t orderId) {
  // Scripts press a cell by its order: "RoadMapCell12".
  cell.gameObject()->SetName(std::string(kCellNamePrefix) + std::to_string(orderId));
  if (auto* rect = cell.GetComponent<engine::RectTransform>()) {
    rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetAnchoredPosition({0.0f, -CellHeight * static_cast<float>(orderId - 1)});
  }
  // The first use of an order creates an empty Draw, and later ones find the choices already made.
  // The reference stays valid while draws_ grows, as unordered_map does not move its elements.
  cell.Init(
      orderId, [this](int32_t order) { OnCellReplay(order); }, draws_[orderId]);
}

float RoadMapPopup::ContinueHeight() const {
  const engine::RectTransform* marker = ContinueImage.get();
  return marker ? marker->sizeDelta().y : 0.0f;
}

float RoadMapPopup::TotalHeight() const { return CellHeight * static_cast<float>(cellCount_) + ContinueHeight(); }

void RoadMapPopup::OnCellReplay(int32_t orderId) {
  // One replay per opening: the scene is loading again for it.
  if (replayStarted_ || !onClick_) return;
  replayStarted_ = true;
  // The call runs on a copy, since the callback may lead to CreateRoadMap, which replaces onClick_
  // while it would still be running.
  const auto onClick = onClick_;
  onClick(orderId);
}
