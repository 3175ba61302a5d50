#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/util/EnumNames.h"

// The kinds of advertisement, as reported to analytics.
enum class AdsType : int32_t { None = 0, Reward = 1, Interstitial = 2, Banner = 3, Rectangle = 4 };

template <>
struct EnumNames<AdsType> {
  static constexpr std::array<std::string_view, 5> Values = {"None", "Reward", "Interstitial", "Banner", "Rectangle"};
};
