#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The result of one stage as it is booked: what ended it and what the player takes from it.
// Built by whoever settles the stage (the in-game presenter on a clear, the game-over dialog's
// ways on) and handed whole to StageResultBooking::Book.
struct StageResult {
  enum class Outcome {
    // A stage of the player's progress was cleared: the clear record, the next stage number,
    // the gauges, the review count, the run's keys and the base clear coins.
    Clear,
    // A cleared stage of the road map played again: its clear record improves; the run's keys
    // and the base clear coins are paid, the progress stays where it is.
    ReplayClear,
    // The clear dialog's multiplier, after the clear was booked: the coins it adds to the base.
    ClearBonus,
    // The game-over dialog's video skip: the stage counts as cleared (a clear record with the
    // given items, the next stage number, the review count); no coins, and the run's keys are lost.
    Skip,
    // The game-over dialog closed: the order's coins are paid, the stage is played again.
    GiveUp,
    // The game-over dialog's coin video: its coins are paid, the stage is played again.
    GameOverCoin,
  };

  Outcome outcome = Outcome::Clear;
  int32_t orderId = 0;
  // The stage played for the order; 0 when none could be found (no clear record is made then).
  int32_t stageId = 0;
  // The user's items at the end, and the whole seconds played.
  int32_t items = 0;
  int32_t playTime = 0;
  // Keys picked up in the run.
  int32_t keys = 0;
  // The judge's grade, when the stage had a judge.
  std::optional<std::string> pose;
  // Coins the result pays.
  int32_t coins = 0;
  // The order's gauge points (a clear of the progress raises the two gauges by these).
  int32_t itemParameter = 0;
  int32_t normalSkinParameter = 0;
};
