/*
 * Books a stage result in two phases: the player's progress and wallet change inside one combined
 * save, then the rewards are reported. Small predicates over the outcome decide which changes
 * apply, and both phases share them, so the reported keys and coins follow the same rules as the
 * paid ones. A new outcome has to be placed in each predicate and in the reward mapping.
 */
#include "game/services/StageResultBooking.h"

#include "game/core/GD.h"
#include "game/core/GameReport.h"
#include "game/core/RewardType.h"
#include "game/core/Service.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/services/PlayerClearStageService.h"
#include "game/services/PlayerService.h"
#include "game/services/ReviewService.h"
#include "game/util/CountMath.h"
#include "game/util/ZorvDebug.h"

namespace {

using Outcome = StageResult::Outcome;

// A result that moves the progress on: the stage counts as cleared.
bool AdvancesProgress(Outcome outcome) { return outcome == Outcome::Clear || outcome == Outcome::Skip; }

// A skip is paid for with a video: it moves the progress on and pays no coins.
bool PaysCoins(Outcome outcome) { return outcome != Outcome::Skip; }

// Differs from AdvancesProgress at both ends: a replay counts here but moves nothing on, while a
// skip moves on but does not count here.
bool IsClear(Outcome outcome) { return outcome == Outcome::Clear || outcome == Outcome::ReplayClear; }

RewardType CoinRewardOf(Outcome outcome) {
  switch (outcome) {
    case Outcome::Clear:
    case Outcome::ReplayClear:
    case Outcome::ClearBonus: return RewardType::ClearCoin;
    case Outcome::GameOverCoin: return RewardType::GameOverCoin;
    case Outcome::Skip: return RewardType::Skip;
    case Outcome::GiveUp: break;
  }
  return RewardType::None;
}

void RecordClear(const StageResult& result) {
  PlayerClearStageService& records = *Service::PlayerClearStage();
  if (result.outcome == Outcome::ReplayClear) {
    records.UpdateClearStage(result.orderId, result.stageId, result.items, result.playTime);
    return;
  }
  // Only the clear record is left out; the caller still raises the stage number, so progress is
  // not held up by a missing stage.
  if (result.stageId == 0) {
    ZorvDebug::LogError("[StageResultBooking] order " + std::to_string(result.orderId) +
                        " was booked without the stage played; it has no clear record");
    return;
  }
  records.CreatePlayerClearStage(result.orderId, result.stageId, result.items, result.playTime);
}

}  // namespace

int StageResultBooking::Book(const StageResult& result) {
  // The setters called inside save on their own, and the wrapper gathers those saves into one. Its
  // result is kept for the caller while the reports go out.
  const int saved = GD::M()->SaveAsOne([&result] { ChangeProgress(result); });
  ReportRewards(result);
  return saved;
}

void StageResultBooking::ChangeProgress(const StageResult& result) {
  PlayerService& player = *Service::Player();
  if (AdvancesProgress(result.outcome)) Service::Review()->IncreaseClearCountForReview();
  if (result.outcome == Outcome::Clear) {
    // The item gauge call saves nothing itself; the skin gauge call after it saves the record with
    // both values.
    player.AddToPlayerItemParamCount(result.itemParameter);
    player.AddToPlayerNormalSkinParamCount(result.normalSkinParameter);
  }
  if (AdvancesProgress(result.outcome) || result.outcome == Outcome::ReplayClear) RecordClear(result);
  if (AdvancesProgress(result.outcome)) player.InCreaseCurrentStageNum();
  // Keys picked up enter the wallet only with a clear; a lost run loses them.
  if (IsClear(result.outcome) && result.keys > 0) player.SetKey(CountMath::AddCapped(player.Key(), result.keys));
  // The check on positive coins also keeps a negative amount from reaching AddCoin, which would
  // log an error. A clear with 2 keys and 30 coins adds both; a skip with the same numbers adds
  // neither.
  if (PaysCoins(result.outcome) && result.coins > 0) player.AddCoin(result.coins);
}

void StageResultBooking::ReportRewards(const StageResult& result) {
  if (IsClear(result.outcome) && result.keys > 0) GameReport::Reward(RewardType::TreasureKey, result.keys);
  // Runs for every outcome, even with nothing to pay: a skip is reported with 0 coins, and giving
  // up is reported under the None type with its coins.
  GameReport::Reward(CoinRewardOf(result.outcome), PaysCoins(result.outcome) ? result.coins : 0);
}
