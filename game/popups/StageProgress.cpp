/*
 * Fills a progress bar with one of two layouts, chosen by comparing the current stage with the
 * parameter "random_bg_start_order". The area layout takes its cells from the stage order list,
 * the random one from a fixed cell count. Both set the front and back pictures and add cells under
 * one parent. Cells are only ever added here, so a second Init on the same bar would append to the
 * first one's.
 */
#include "game/popups/StageProgress.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/core/GD.h"
#include "game/core/ResourcesData.h"
#include "game/core/Service.h"
#include "game/core/ZorvResource.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/data/entity/BgEntity.h"
#include "game/services/ParameterService.h"
#include "game/services/StageService.h"

namespace {
constexpr const char* kRandomBackground = "Random";

int32_t RandomStartOrder() { return static_cast<int32_t>(Service::Param()->GetParam("random_bg_start_order")); }
}  // namespace

void StageProgress::Init(int32_t currentStageNum, const StageEntity& stage) {
  const int32_t randomStart = RandomStartOrder();
  // The start stage itself is already random: with a start of 21, stage 20 gets the area layout
  // and stage 21 the random one.
  if (randomStart > currentStageNum) {
    SetStageProgress(currentStageNum, stage);
  } else {
    SetRandomProgress(currentStageNum, randomStart);
  }
}

void StageProgress::SetStageProgress(int32_t /*nowStageNum*/, const StageEntity& stage) {
  SetStageThumb(_frontStageIcon.get(), stage.BgId);
  const StageService& stages = *Service::Stage();
  const int32_t currentOrder = stages.GetStageOrderById(stage.Id);
  const std::vector<std::optional<StageEntity>> order = stages.GetStageOrder();
  // Finds the first stage with this background. Empty entries are skipped here, but one inside the
  // run ends the loop below.
  auto it = std::find_if(order.begin(), order.end(), [&stage](const std::optional<StageEntity>& entry) {
    return entry && entry->BgId == stage.BgId;
  });
  for (; it != order.end() && *it && (*it)->BgId == stage.BgId; ++it) {
    // For a run with orders 4, 5 and 6 and a current order of 5, the cells are Clear, Clear, Lock.
    GenerateCell(stages.GetStageOrderById((*it)->Id) > currentOrder ? StageType::Lock : StageType::Clear);
  }
  // The area after this one, or the random picture once the random stages begin.
  const int32_t nextId = it != order.end() && *it ? (*it)->Id : 0;
  const bool hasNext = it != order.end() && *it;
  if (hasNext && RandomStartOrder() > stages.GetStageOrderById(nextId)) {
    SetStageThumb(_backStageIcon.get(), (*it)->BgId);
  } else {
    SetStageThumb(_backStageIcon.get(), 0);
  }
}

void StageProgress::SetRandomProgress(int32_t nowStageNum, int32_t randomStartId) {
  SetStageThumb(_frontStageIcon.get(), 0);
  const auto cells = static_cast<int32_t>(Service::Param()->GetParam("random_stage_cell_interval"));
  // Also keeps the remainder below from dividing by zero.
  if (cells >= 1) {
    // Non-negative even for a stage before the random start.
    const int32_t filled = ((nowStageNum - randomStartId) % cells + cells) % cells;
    // With 5 cells and a start of 21, stage 23 gives filled = 2, so three cells are clear; stage
    // 26 gives 0, so one is.
    for (int32_t i = 0; i < cells; ++i) GenerateCell(i <= filled ? StageType::Clear : StageType::Lock);
  }
  SetStageThumb(_backStageIcon.get(), 0);
}

void StageProgress::SetStageThumb(engine::Image* thumb, int32_t bgId) {
  if (!thumb) return;
  const auto& backgrounds = GD::M()->BgList;
  const auto found =
      std::find_if(backgrounds.begin(), backgrounds.end(), [bgId](const BgEntity& row) { return row.Id == bgId; });
  const std::string name = found == backgrounds.end() ? kRandomBackground : found->Name;
  thumb->SetSprite(
      ZorvResource::LoadSprite(std::string(ResourcesData::BgThumbPath) + "/" + name, ZorvResource::LoadType::BuildIn));
}

void StageProgress::GenerateCell(StageType type) {
  if (!_cell || !_transform) return;
  engine::GameObject* cell = engine::Object::Instantiate(*_cell, _transform.get());
  // A locked cell stays as the template made it; a clear one gets the image on its first child
  // switched on.
  if (!cell || type != StageType::Clear) return;
  if (cell->transform()->childCount() == 0) return;
  engine::GameObject* mark = cell->transform()->GetChild(0)->gameObject();
  if (auto* image = mark->GetComponent<engine::Image>()) image->SetEnabled(true);
}
