#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "game/util/EnumNames.h"

// What a character is doing on the course: running free and collecting (Collect), or one of the
// gimmicks between the fields. WallLifting is kept for its number only: no character state and
// no gimmick use it.
enum class GimmickType {
  Collect = 0,
  Swim = 1,
  Weight = 2,
  Tricycle = 3,
  WallLifting = 4,
  PushWall = 5,
  Run = 6,
  Vegetable = 7,
  FallDown = 8,
  Dance = 9,
  BreakWall = 10,
};

template <>
struct EnumNames<GimmickType> {
  static constexpr std::array<std::string_view, 11> Values = {"Collect",     "Swim",     "Weight",   "Tricycle",
                                                              "WallLifting", "PushWall", "Run",      "Vegetable",
                                                              "FallDown",    "Dance",    "BreakWall"};
};

// "Swim" for GimmickType::Swim; "?" for a number outside the enumeration.
inline std::string_view GimmickTypeName(GimmickType type) {
  const auto index = static_cast<size_t>(type);
  return index < EnumNames<GimmickType>::Values.size() ? EnumNames<GimmickType>::Values[index] : "?";
}
