/*
 * Numbers the kinds of paid reward and gives each number its printable name through a
 * specialisation of EnumNames.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/util/EnumNames.h"

// What a paid reward was; reported to analytics with each one.
enum class RewardType : int32_t {
  None = 0,
  Skip = 1,
  ClearCoin = 2,
  PopupSkin = 3,
  GachaSkin = 4,
  PopupItem = 5,
  GachaItem = 6,
  TreasureKey = 7,
  HomeItemCount = 8,
  Challenge = 9,
  GameOverCoin = 10,
  RewardStage = 11,
  RewardStageRetry = 12,
};

template <>
struct EnumNames<RewardType> {
  // The names follow the values from 0 without gaps: GachaItem is 6 and stands at index 6. A new
  // reward goes in both lists at the same position.
  static constexpr std::array<std::string_view, 13> Values = {
      "None",        "Skip",          "ClearCoin", "PopupSkin",    "GachaSkin",   "PopupItem",       "GachaItem",
      "TreasureKey", "HomeItemCount", "Challenge", "GameOverCoin", "RewardStage", "RewardStageRetry"};
};
