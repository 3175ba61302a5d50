#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/popups/RoadMapCell.h"

namespace engine {
class Button;
class RectTransform;
class ScrollRect;
}  // namespace engine

// The road map: every stage order from 1 up to a little past the player's stage, one cell each,
// in a vertical scroll list that opens centred on the last order cleared. Cleared orders can be
// replayed after a rewarded video.
//
// A player far into the game has thousands of orders, so only the cells that can be seen (and
// one more above and below) exist: as the list scrolls, cells that leave the view are built
// again for the orders that come into it. The list has the height of all of them, and a cell
// looks the same each time it comes back while the map is open.
//
//   roadMap->CreateRoadMap(player->CurrentStageNum(), [this](int orderId) { RoadRewardStage(orderId); });
//   roadMapBtn->onClick.AddListener([roadMap] { roadMap->gameObject()->SetActive(true); roadMap->SetScrollPos(); });
class RoadMapPopup : public engine::Behaviour {
 public:
  static constexpr const char* kReportName = "RoadMapPopup";
  static constexpr const char* kCellNamePrefix = "RoadMapCell";

  // Orders 1 to max(current stage + "threshold_display_roadmap_stage", "display_roadmap_stage_count").
  static int32_t CellCount(int32_t currentStageNum);
  // What a replayed order's tap does once its video was watched: the next race plays that order
  // as a replay (the in-game screen's RoadRewardStage).
  static void StartRewardReplay(int32_t orderId);

  // Lays out the cells of every order for a player at `currentStageNum`; `onClick` gets the
  // order number of a cleared cell whose video was watched (once per map).
  void CreateRoadMap(int32_t currentStageNum, std::function<void(int32_t)> onClick);
  // Centres the list on the last order cleared (LastElement), as far as the list lets it.
  void SetScrollPos();

  int32_t cellCount() const { return cellCount_; }
  // The cell of that order if it is built now (in or next to the view), else null.
  RoadMapCell* CellOf(int32_t orderId) const;
  std::vector<RoadMapCell*> BuiltCells() const;

  // Set by the road map's template.
  engine::Ref<engine::RectTransform> StageCellContent;
  engine::Ref<engine::Button> CloseButton;
  engine::Ref<engine::RectTransform> ContinueImage;
  engine::Ref<engine::ScrollRect> _scrollRect;
  std::shared_ptr<const engine::Prefab> _cellTemplate;
  float CellHeight = 200.0f;
  // The order to centre on when the map opens: the last one below the player's stage (0: none).
  int32_t LastElement = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ListenToScrolling();
  void RefreshVisibleCells();
  RoadMapCell* TakeCell();
  void PlaceCell(RoadMapCell& cell, int32_t orderId);
  float ContinueHeight() const;
  float TotalHeight() const;
  void OnCellReplay(int32_t orderId);

  int32_t cellCount_ = 0;
  std::function<void(int32_t)> onClick_;
  bool replayStarted_ = false;
  bool listening_ = false;
  std::unordered_map<int32_t, engine::Ref<RoadMapCell>> built_;
  std::vector<engine::Ref<RoadMapCell>> spare_;
  std::unordered_map<int32_t, RoadMapCell::Draw> draws_;
};
