/*
 * Takes the player's order number to a stage through the master lists held by GD::M().
 * GetStageOrderEntityByPlayerStageNum finds or makes up the order row, and
 * GetUnlockStageEntityByOrder turns that row into a stage, falling back on a random one. The
 * random choice skips the ids in _stageQueue, which grows only through SetStageQueue, so a stage
 * counts as recent once a caller has queued it. The other lookups read their list anew at each
 * call and hand out copies, except GetRouletteRows and GetCountries.
 */
#include "game/services/StageService.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "game/core/GD.h"
#include "game/core/Service.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/data/entity/BgEntity.h"
#include "game/data/entity/ChallengeEntity.h"
#include "game/data/entity/CountryEntity.h"
#include "game/data/entity/FieldEntity.h"
#include "game/data/entity/GimmickEntity.h"
#include "game/data/entity/GoalEntity.h"
#include "game/data/entity/NPCEntity.h"
#include "game/data/entity/NPCNameEntity.h"
#include "game/data/entity/RouletteEntity.h"
#include "game/data/entity/StageContentEntity.h"
#include "game/data/entity/StageOrderEntity.h"
#include "game/services/ParameterService.h"
#include "game/services/PlayerClearStageService.h"
#include "game/services/WordService.h"
#include "game/util/LinqExt.h"
#include "game/util/ZorvUtil.h"

namespace {

// Of two rows with the same id the earlier one wins, locked or not.
template <class Entity>
std::optional<Entity> FindById(const std::vector<Entity>& list, int32_t id) {
  const auto found = std::find_if(list.begin(), list.end(), [id](const Entity& row) { return row.Id == id; });
  if (found == list.end()) return std::nullopt;
  return *found;
}

template <class Entity>
std::vector<Entity> UnlockedRows(const std::vector<Entity>& list) {
  std::vector<Entity> unlocked;
  std::copy_if(list.begin(), list.end(), std::back_inserter(unlocked),
               [](const Entity& row) { return ZorvUtil::IsUnlock(row); });
  return unlocked;
}

// The first unlocked row of that id.
template <class Entity>
std::optional<Entity> FirstUnlocked(const std::vector<Entity>& list, int32_t id) {
  const auto found = std::find_if(list.begin(), list.end(),
                                  [id](const Entity& row) { return row.Id == id && ZorvUtil::IsUnlock(row); });
  if (found == list.end()) return std::nullopt;
  return *found;
}

// The row of that id when it exists and is unlocked, else a random unlocked row of the table.
template <class Entity>
std::optional<Entity> UnlockedOrRandom(const std::vector<Entity>& list, int32_t id) {
  // Only the first row of that id is tested: if it is locked the choice turns random, even when a
  // later row of the same id is unlocked.
  const auto row = FindById(list, id);
  if (row && ZorvUtil::IsUnlock(*row)) return row;
  return LinqExt::RandomAtOrNone(UnlockedRows(list));
}

// The cast cuts off a fraction, so a parameter of 2.9 counts as 2.
int32_t ParamAsInt(const char* keyword) { return static_cast<int32_t>(Service::Param()->GetParam(keyword)); }

}  // namespace

// Any number without a row gets the made-up one, a gap in the table included. Its StageId of 1 is
// used only when Id is not above the row count: with 50 rows, order 51 gets its stage from the
// clear record or at random.
StageOrderEntity StageService::GetStageOrderEntityByPlayerStageNum(int32_t currentStageNum) const {
  if (auto order = FindById(GD::M()->StageOrderList, currentStageNum)) return *order;
  StageOrderEntity madeUp;
  madeUp.Id = currentStageNum;
  madeUp.Coin = ParamAsInt("random_order_coin");
  madeUp.NormalSkinParameter = ParamAsInt("random_order_normal_skin_parameter");
  madeUp.ItemParameter = ParamAsInt("random_order_item_parameter");
  madeUp.IsShowAds = true;
  madeUp.StageId = 1;
  return madeUp;
}

std::optional<StageEntity> StageService::GetUnlockStageEntityByOrder(const StageOrderEntity& orderEntity) const {
  // The row count stands in for the highest order number, which holds as long as the Ids run from
  // 1 without gaps.
  const auto orderCount = static_cast<int32_t>(GD::M()->StageOrderList.size());
  if (orderEntity.Id > orderCount) {
    // A replay of a cleared order past the table plays what was played when it was cleared.
    if (const auto record = Service::PlayerClearStage()->GetPlayerStageEntity(orderEntity.Id)) {
      // There is no unlock test here, so a stage locked since it was cleared can still be
      // replayed.
      return GetStageEntity(record->StageId);
    }
  } else if (auto stage = GetUnlockStageEntity(orderEntity.StageId)) {
    return stage;
  }
  // Reached by an order past the table without a clear record, and by an order in the table whose
  // stage is missing or locked.
  return RandomUnlockStageEntity();
}

std::optional<StageEntity> StageService::GetUnlockStageEntity(int32_t stageId) const {
  auto stage = GetStageEntity(stageId);
  if (stage && ZorvUtil::IsUnlock(*stage)) return stage;
  return std::nullopt;
}

std::optional<StageEntity> StageService::GetStageEntity(int32_t stageId) const {
  return FindById(GD::M()->StageList, stageId);
}

// The rule against recent stages is not relaxed when it leaves nothing to draw, so callers must be
// ready for none.
std::optional<StageEntity> StageService::RandomUnlockStageEntity() const {
  std::vector<StageEntity> eligible;
  for (const auto& stage : GD::M()->StageList) {
    if (IsStageOrderIsUnlockRandom(stage) && !IsStageQueueContains(stage) && ZorvUtil::IsUnlock(stage)) {
      eligible.push_back(stage);
    }
  }
  return LinqExt::RandomAtOrNone(eligible);
}

// Only the first order row that plays the stage counts. With a parameter of 10, a stage first
// played at order 10 stays out and one first played at 11 qualifies; a stage at orders 5 and 20
// stays out too, as does one that no order plays.
bool StageService::IsStageOrderIsUnlockRandom(const StageEntity& stage) const {
  const auto& orders = GD::M()->StageOrderList;
  const auto first = std::find_if(orders.begin(), orders.end(),
                                  [&stage](const StageOrderEntity& order) { return order.StageId == stage.Id; });
  if (first == orders.end()) return false;
  return static_cast<float>(first->Id) > Service::Param()->GetParam("random_release_mix_stage_order");
}

// The size is tested before the new id goes in, so a parameter of 3 lets the queue reach 4 ids: at
// size 3 nothing is dropped, at size 4 one leaves and one enters. At most one id leaves per call,
// so lowering the parameter does not shorten a full queue.
void StageService::SetStageQueue(const StageEntity& stage) {
  if (Service::Param()->GetParam("random_stage_queue_count") < static_cast<float>(_stageQueue.size())) {
    _stageQueue.pop_front();
  }
  _stageQueue.push_back(stage.Id);
}

bool StageService::IsStageQueueContains(const StageEntity& stage) const {
  return std::find(_stageQueue.begin(), _stageQueue.end(), stage.Id) != _stageQueue.end();
}

// _stageQueue is left alone, so recent stages stay out of the random choice after a reset.
void StageService::ResetNowStage() {
  NowStageEntity.reset();
  GameOverCount = 0;
  RewardStageOrder = 0;
}

std::optional<FieldEntity> StageService::GetFieldEntity(int32_t fieldId) const {
  return UnlockedOrRandom(GD::M()->FieldList, fieldId);
}

std::optional<GimmickEntity> StageService::GetGimmickEntity(int32_t gimmickId) const {
  return UnlockedOrRandom(GD::M()->GimmickList, gimmickId);
}

std::optional<StageEntity> StageService::FirstStageEntity() const {
  const auto& rows = GD::M()->StageList;
  if (rows.empty()) return std::nullopt;
  return rows.front();
}

std::vector<StageContentEntity> StageService::GetStageContents(int32_t stageId) const {
  std::vector<StageContentEntity> contents;
  const auto& rows = GD::M()->StageContentList;
  std::copy_if(rows.begin(), rows.end(), std::back_inserter(contents),
               [stageId](const StageContentEntity& row) { return row.StageId == stageId; });
  return contents;
}

std::optional<BgEntity> StageService::GetBgEntity(int32_t bgId) const {
  const auto& rows = GD::M()->BgList;
  if (auto row = FirstUnlocked(rows, bgId)) return row;
  if (rows.empty()) return std::nullopt;
  // The fallback row is not tested for being unlocked.
  return rows.front();
}

std::optional<ChallengeEntity> StageService::GetChallengeEntity(int32_t challengeId) const {
  return FirstUnlocked(GD::M()->ChallengeList, challengeId);
}

std::optional<GoalEntity> StageService::GetGoalEntity(int32_t goalId) const {
  return FirstUnlocked(GD::M()->GoalList, goalId);
}

// Locks are not looked at, unlike in the field and gimmick lookups.
std::optional<NPCEntity> StageService::GetNPCEntity(int32_t npcId) const {
  const auto& rows = GD::M()->NPCList;
  if (auto row = FindById(rows, npcId)) return row;
  return LinqExt::RandomAtOrNone(rows);
}

std::vector<std::string> StageService::GetNPCNames() const {
  std::vector<std::string> names;
  for (const NPCNameEntity& row : GD::M()->NpcNameList) names.push_back(row.Name);
  return names;
}

// The reference points into the master list itself, so it must not be kept across a change of that
// list.
const std::vector<RouletteEntity>& StageService::GetRouletteRows() const { return GD::M()->RouletteList; }

const std::vector<CountryEntity>& StageService::GetCountries() const { return GD::M()->CountryList; }

std::optional<CountryEntity> StageService::GetCountryEntity(int32_t countryId) const {
  return FindById(GD::M()->CountryList, countryId);
}

// Entry i belongs to order row i, which is why an absent stage keeps an empty entry: dropping it
// would shift those after it. Locked stages are included.
std::vector<std::optional<StageEntity>> StageService::GetStageOrder() const {
  std::vector<std::optional<StageEntity>> stages;
  for (const auto& order : GD::M()->StageOrderList) stages.push_back(GetStageEntity(order.StageId));
  return stages;
}

int32_t StageService::GetStageOrderById(int32_t id) const {
  const auto& orders = GD::M()->StageOrderList;
  const auto first =
      std::find_if(orders.begin(), orders.end(), [id](const StageOrderEntity& order) { return order.StageId == id; });
  if (first != orders.end()) return first->Id;
  const auto random = LinqExt::RandomAtOrNone(orders);
  return random ? random->Id : 0;
}

// Each true comparison adds 1. With thresholds 10, 20 and 30, a count of 20 gives 1, being above
// 10 but not above 20. The sum matches the medal only while the thresholds rise from bronze to
// gold.
int32_t StageService::GetItemCountRank(int32_t itemCount, const std::optional<StageEntity>& stage) const {
  if (!stage) return 0;
  return (stage->BronzeItemCount < itemCount) + (stage->SilverItemCount < itemCount) +
         (stage->GoldItemCount < itemCount);
}

// With limits of 60, 45 and 30, a time of 45 gives 1 and 44.9 gives 2.
int32_t StageService::GetClearTimeRank(float clearTime, const std::optional<StageEntity>& stage) const {
  if (!stage) return 0;
  return (clearTime < static_cast<float>(stage->BronzeClearTime)) +
         (clearTime < static_cast<float>(stage->SilverClearTime)) +
         (clearTime < static_cast<float>(stage->GoldClearTime));
}

// The colours are read from the words on the first call and then kept, so words reloaded later do
// not change them. The array's order is the rank order, since the rank is the index.
engine::Color StageService::GetRankColor(int32_t rank) {
  if (!_rankColors) {
    _rankColors = std::array<engine::Color, 4>{
        ZorvUtil::GetColorFromCode(Service::Word()->GetWord("rank_none")),
        ZorvUtil::GetColorFromCode(Service::Word()->GetWord("rank_copper")),
        ZorvUtil::GetColorFromCode(Service::Word()->GetWord("rank_silver")),
        ZorvUtil::GetColorFromCode(Service::Word()->GetWord("rank_gold")),
    };
  }
  // Callers pass only ranks from the two rank operations; anything else reads as no rank.
  if (rank < 0 || rank > 3) return (*_rankColors)[0];
  return (*_rankColors)[static_cast<size_t>(rank)];
}
