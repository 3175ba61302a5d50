#pragma once

#include "game/services/StageResult.h"

// Books a stage's result: every change it makes to the progress (wallet, keys, stage number,
// gauges, review count, clear record) is written in one transaction, so a game stopped at any
// moment finds the stage booked whole or not at all. The rewards it pays are reported as
// `reward` lines (GameReport). Called once per result, by the in-game presenter on a clear and by
// the game-over dialog's ways on.
//
//   StageResult result{StageResult::Outcome::GiveUp};
//   result.orderId = order.Id;
//   result.coins = order.Coin;
//   StageResultBooking::Book(result);
class StageResultBooking {
 public:
  // 0 when everything is in the database; 1 when the write failed (the progress then stays in
  // memory and is written whole by the next save, as for any failed save).
  static int Book(const StageResult& result);

 private:
  static void ChangeProgress(const StageResult& result);
  static void ReportRewards(const StageResult& result);
};
