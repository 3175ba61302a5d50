#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The engine's one random generator. Seeding it makes a run repeatable: the mapping from the
// generator's 32-bit draws to ranges is our own, so the same seed gives the same numbers with
// every standard library.
class Random {
 public:
  static void InitState(std::uint32_t seed);

  // A whole number in [min, maxExclusive); min itself when the range is empty.
  static int Range(int min, int maxExclusive);
  // A number between min and maxInclusive, both ends included.
  static float Range(float min, float maxInclusive);
  // A number in [0, 1], both ends included.
  static float value();

 private:
  static std::mt19937& Generator();
  static std::uint32_t NextBits();
};

}  // namespace engine
