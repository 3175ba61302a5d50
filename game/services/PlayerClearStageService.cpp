/*
 * Keeps at most one new clear record per order, looking records up by order id in the cached
 * clear-stage list. Creating and improving are separate paths: the first leaves an order that
 * already has a record alone, the second ignores an order that has none. A change to the list is
 * followed by a save of the stage data. The backfill for older progress uses the same create path,
 * so running it over existing records does not alter them.
 */
#include "game/services/PlayerClearStageService.h"

#include <algorithm>

#include "engine/platform/Random.h"
#include "game/core/GD.h"
#include "game/core/Service.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/data/entity/StageOrderEntity.h"
#include "game/services/ParameterService.h"
#include "game/services/PlayerService.h"
#include "game/services/StageService.h"
#include "game/util/ZorvDebug.h"

namespace {

auto HasOrder(int32_t orderId) {
  return [orderId](const PlayerClearStageEntity& record) { return record.OrderId == orderId; };
}

// A whole number between the two parameters, both ends included.
int32_t RandomBetweenParams(const char* minKeyword, const char* maxKeyword) {
  // Both parameters are cut to whole numbers before the draw, so 2.9 counts as 2. The 1 added to
  // max makes up for an upper bound that Range leaves out: 2 and 5 become Range(2, 6), which can
  // still give 5.
  const auto min = static_cast<int32_t>(Service::Param()->GetParam(minKeyword));
  const auto max = static_cast<int32_t>(Service::Param()->GetParam(maxKeyword));
  return engine::Random::Range(min, max + 1);
}

}  // namespace

void PlayerClearStageService::CreatePlayerClearStage(int32_t orderId, int32_t stageId, int32_t itemCount,
                                                     int32_t clearTime) {
  auto& list = GD::M()->PlayerClearStageList;
  if (list.GetElement(HasOrder(orderId)) != nullptr) return;
  PlayerClearStageEntity record;
  record.Id = list.CreateIndex();
  record.OrderId = orderId;
  record.StageId = stageId;
  record.ItemCount = itemCount;
  record.ClearTime = clearTime;
  list.Add(record);
  GD::M()->SavePlayerStageData();
}

void PlayerClearStageService::UpdateClearStage(int32_t orderId, int32_t stageId, int32_t itemCount, int32_t clearTime) {
  auto& list = GD::M()->PlayerClearStageList;
  const PlayerClearStageEntity* found = list.GetElement(HasOrder(orderId));
  if (found == nullptr) return;
  PlayerClearStageEntity improved = *found;
  improved.StageId = stageId;
  // Items and time improve independently, so the record can mix two runs: 5 items in 40 seconds
  // followed by 7 items in 50 seconds leaves 7 and 40. The stage id is taken from the latest run
  // even if neither value improves.
  improved.ItemCount = std::max(itemCount, improved.ItemCount);
  improved.ClearTime = std::min(clearTime, improved.ClearTime);
  const int32_t id = improved.Id;
  list.Replace([id](const PlayerClearStageEntity& record) { return record.Id == id; }, improved);
  GD::M()->SavePlayerStageData();
}

std::optional<PlayerClearStageEntity> PlayerClearStageService::GetPlayerStageEntity(int32_t orderId) const {
  const PlayerClearStageEntity* found = GD::M()->PlayerClearStageList.GetElement(HasOrder(orderId));
  if (found == nullptr) return std::nullopt;
  return *found;
}

void PlayerClearStageService::CreateOldClearStageDatas() {
  const auto stages = Service::Stage();
  const auto orderCount = static_cast<int32_t>(GD::M()->StageOrderList.size());
  // The current stage is not cleared yet: at stage 5 the loop fills orders 1 to 4, and at stage 1
  // it does not run.
  const int32_t lastCleared = Service::Player()->CurrentStageNum() - 1;
  for (int32_t order = 1; order <= lastCleared; ++order) {
    // Progress can run past the end of the order table; those later orders get a random unlocked
    // stage, since they have no row to look up.
    const auto stage = order > orderCount
                           ? stages->RandomUnlockStageEntity()
                           : stages->GetStageEntity(stages->GetStageOrderEntityByPlayerStageNum(order).StageId);
    const int32_t itemCount = RandomBetweenParams("threshold_item_count_min", "threshold_item_count_max");
    const int32_t clearTime = RandomBetweenParams("threshold_clear_time_min", "threshold_clear_time_max");
    if (!stage) {
      ZorvDebug::LogError("[PlayerClearStageService] order " + std::to_string(order) +
                          " has no stage to record; it is recorded with stage 0");
    }
    CreatePlayerClearStage(order, stage ? stage->Id : 0, itemCount, clearTime);
  }
}
