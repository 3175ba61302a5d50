#pragma once

#include <cstdint>
#include <optional>
#include <string>

// How one stage ended, once its result is settled and booked: what the in-game flow tells
// whoever listens (the headless report, tests, the balancing runs).
struct StageEndReport {
  enum class Result { Clear, Lose, GameOver };

  // The player's stage number the stage was played at.
  int32_t StageNum = 0;
  // The stage order and the stage that were played.
  int32_t Order = 0;
  int32_t Stage = 0;
  Result Outcome = Result::Clear;
  // Seconds played while the race ran.
  double PlayTime = 0.0;
  // The items the user's character carried at the end.
  int32_t Items = 0;
  // The judge's pose, when the stage had a judge and it graded the character.
  std::optional<std::string> Pose;
  // The wallet after the booking and before any result dialog: a clear's keys are in it, the
  // stage's coins are not (the dialogs pay them later, each reported as a reward).
  int32_t Coins = 0;
  int32_t Keys = 0;
};
