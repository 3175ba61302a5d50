#pragma once

#include <cstdint>
#include <optional>

// Arithmetic on what a player owns (coins, keys, items, gauges), which never wraps: a value that
// the master, a multiplier or a long play pushes past the type's range stops at its limit, and
// a price that cannot be paid is refused instead of changing the balance.
class CountMath {
 public:
  static constexpr std::int32_t kMax = INT32_MAX;

  // `value` + `amount`, held between 0 and kMax (a negative amount takes away, down to 0).
  static std::int32_t AddCapped(std::int32_t value, std::int64_t amount);
  // `value` × `factor`, held between 0 and kMax; a negative factor gives 0.
  static std::int32_t MultiplyCapped(std::int32_t value, std::int64_t factor);
  // What is left of `balance` after paying `price`; nothing when the price is negative or more
  // than the balance.
  static std::optional<std::int32_t> Pay(std::int32_t balance, std::int64_t price);
};
