#include "game/util/CountMath.h"

#include <algorithm>

namespace {

std::int32_t Held(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, CountMath::kMax));
}

}  // namespace

std::int32_t CountMath::AddCapped(std::int32_t value, std::int64_t amount) {
  // Both halves fit an int64 sum once the amount is held to the range a count can move by.
  const std::int64_t step = std::clamp<std::int64_t>(amount, -std::int64_t{kMax} - 1, std::int64_t{kMax} + 1);
  return Held(std::int64_t{value} + step);
}

std::int32_t CountMath::MultiplyCapped(std::int32_t value, std::int64_t factor) {
  if (value <= 0 || factor <= 0) return 0;
  if (factor > kMax / value) return kMax;
  return Held(std::int64_t{value} * factor);
}

std::optional<std::int32_t> CountMath::Pay(std::int32_t balance, std::int64_t price) {
  if (price < 0 || price > balance) return std::nullopt;
  return static_cast<std::int32_t>(balance - price);
}
