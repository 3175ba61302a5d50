#include "engine/platform/Random.h"

#include <limits>

namespace engine {
namespace {

std::uint32_t UnpredictableSeed() {
  std::random_device device;
  return device();
}

}  // namespace

std::mt19937& Random::Generator() {
  static std::mt19937 generator(UnpredictableSeed());
  return generator;
}

std::uint32_t Random::NextBits() { return static_cast<std::uint32_t>(Generator()()); }

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const std::uint64_t span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - static_cast<std::int64_t>(min));
  // Rejecting the top, incomplete copy of the range keeps every result equally likely.
  const std::uint64_t draws = std::uint64_t{1} << 32;
  const std::uint64_t limit = draws - draws % span;
  std::uint64_t bits = NextBits();
  while (bits >= limit) bits = NextBits();
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(bits % span));
}

float Random::value() {
  return static_cast<float>(static_cast<double>(NextBits()) /
                            static_cast<double>(std::numeric_limits<std::uint32_t>::max()));
}

float Random::Range(float min, float maxInclusive) {
  const float t = value();
  const float result = min + (maxInclusive - min) * t;
  // Rounding may step just past the far end; the far end is part of the range, beyond it is not.
  if (min <= maxInclusive) return result > maxInclusive ? maxInclusive : result;
  return result < maxInclusive ? maxInclusive : result;
}

}  // namespace engine
