#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "game/data/entity/StageEntity.h"

class BgEntity;
class ChallengeEntity;
class CountryEntity;
class FieldEntity;
class GimmickEntity;
class GoalEntity;
class NPCEntity;
class RouletteEntity;
class StageContentEntity;
class StageOrderEntity;

// Decides which stage the player plays next and what it pays. The order number is the
// player's next normal stage; past the end of the stage-order master the game goes on with
// randomly chosen stages, avoiding the most recent ones. Also turns item counts and clear
// times into bronze, silver and gold ranks, and hands out the master rows a stage is built from
// (its sections, background, challenge, goal gimmick and rivals) and the road map shows.
// Owned by the game manager; reached through Service::Stage() at the point of use.
class StageService {
 public:
  // The stage chosen for the current order; kept across retries until ResetNowStage.
  std::optional<StageEntity> NowStageEntity;
  // Game overs and losses since the last reset.
  int32_t GameOverCount = 0;
  // 0 in normal play; the order being replayed from the road map otherwise.
  int32_t RewardStageOrder = 0;

  // The order row of that number; past the end of the table a made-up row that pays the
  // random-order rewards. Never none.
  StageOrderEntity GetStageOrderEntityByPlayerStageNum(int32_t currentStageNum) const;
  // The stage to play for an order; none only when random choice finds nothing, or when the
  // stage recorded for a cleared order past the end of the table no longer exists.
  std::optional<StageEntity> GetUnlockStageEntityByOrder(const StageOrderEntity& orderEntity) const;
  std::optional<StageEntity> GetUnlockStageEntity(int32_t stageId) const;
  std::optional<StageEntity> GetStageEntity(int32_t stageId) const;
  std::optional<StageEntity> RandomUnlockStageEntity() const;
  bool IsStageOrderIsUnlockRandom(const StageEntity& stage) const;

  void SetStageQueue(const StageEntity& stage);
  bool IsStageQueueContains(const StageEntity& stage) const;
  void ResetNowStage();

  // The row of that id when it exists and is unlocked, else a random unlocked row.
  std::optional<FieldEntity> GetFieldEntity(int32_t fieldId) const;
  std::optional<GimmickEntity> GetGimmickEntity(int32_t gimmickId) const;
  // The first stage row of the table, the stage of last resort; none without stage rows.
  std::optional<StageEntity> FirstStageEntity() const;
  // The sections of the stage, in table order.
  std::vector<StageContentEntity> GetStageContents(int32_t stageId) const;
  // The background row of that id when it is open to this version, else the first background of
  // all; none without background rows.
  std::optional<BgEntity> GetBgEntity(int32_t bgId) const;
  // The first unlocked row of that id; none when there is none (the stage has no challenge or
  // no goal gimmick).
  std::optional<ChallengeEntity> GetChallengeEntity(int32_t challengeId) const;
  std::optional<GoalEntity> GetGoalEntity(int32_t goalId) const;
  // The rival row of that id, else a random rival row; none without rival rows.
  std::optional<NPCEntity> GetNPCEntity(int32_t npcId) const;
  // The rivals' names of the master, in table order.
  std::vector<std::string> GetNPCNames() const;
  // The roulette's sectors, in table order.
  const std::vector<RouletteEntity>& GetRouletteRows() const;
  const std::vector<CountryEntity>& GetCountries() const;
  std::optional<CountryEntity> GetCountryEntity(int32_t countryId) const;

  // The stage of every order row, in table order (none where the stage is absent).
  std::vector<std::optional<StageEntity>> GetStageOrder() const;
  // The first order number that plays `id`, else the number of a random order row (0 with no
  // order rows at all).
  int32_t GetStageOrderById(int32_t id) const;

  // 0 to 3: how many of the three item thresholds the count strictly exceeds.
  int32_t GetItemCountRank(int32_t itemCount, const std::optional<StageEntity>& stage) const;
  // 0 to 3: how many of the three time thresholds the time is strictly below.
  int32_t GetClearTimeRank(float clearTime, const std::optional<StageEntity>& stage) const;
  engine::Color GetRankColor(int32_t rank);

 private:
  std::deque<int32_t> _stageQueue;
  std::optional<std::array<engine::Color, 4>> _rankColors;
};
