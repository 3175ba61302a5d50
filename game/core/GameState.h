#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/util/EnumNames.h"

// Where a race stands. A run passes only through None, Play, then GameOver, Lose, or Finish and
// Clear; Skip is only reported to analytics.
enum class GameState : int32_t {
  None = 0,
  Play = 1,
  TimeOut = 2,
  GameOver = 3,
  Lose = 4,
  Clear = 5,
  Retry = 6,
  Finish = 7,
  Skip = 8,
  Pause = 9,
};

template <>
struct EnumNames<GameState> {
  static constexpr std::array<std::string_view, 10> Values = {"None",  "Play",  "TimeOut", "GameOver", "Lose",
                                                              "Clear", "Retry", "Finish",  "Skip",     "Pause"};
};
