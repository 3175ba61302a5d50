#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/reactive/IObservable.h"
#include "game/core/GameState.h"
#include "game/core/RewardType.h"

// What the in-game flow tells onlookers (the headless report, scripts, balancing runs) beyond the
// race events of the message channel: each change of the game state, each reward it books, and
// how each stage ended once its result is settled and booked.
class InGameReport {
 public:
  enum class Result { Clear, Lose, GameOver };

  struct StageEnd {
    int32_t StageNum = 0;  // the player's stage number the stage was played at
    int32_t Order = 0;
    int32_t Stage = 0;
    Result Outcome = Result::Clear;
    double PlayTime = 0.0;
    int32_t Items = 0;                // the user's items at the end
    std::optional<std::string> Pose;  // the judge's grade, on a stage with a judge
    int32_t Coins = 0;                // the wallet after the booking
    int32_t Keys = 0;
  };

  static void GameStateChanged(GameState state);
  static void Reward(RewardType type, int64_t amount);
  static void StageEnded(const StageEnd& report);

  struct RewardBooked {
    RewardType Type = RewardType::None;
    int64_t Amount = 0;
  };
  static engine::IObservable<GameState> GameStates();
  static engine::IObservable<RewardBooked> Rewards();
  static engine::IObservable<StageEnd> StageEnds();
};
