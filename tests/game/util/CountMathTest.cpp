/*
 * Tests 32-bit count arithmetic with 64-bit amounts: sums and products stay between 0 and kMax,
 * and a payment that cannot be made gives an empty optional.
 */
#include "game/util/CountMath.h"

#include <cstdint>
#include <optional>

#include <gtest/gtest.h>

namespace {

constexpr std::int32_t kMax = CountMath::kMax;
constexpr std::int64_t kTenBillion = 10'000'000'000;

}  // namespace

// The lower limit is 0, so 10 - 40 gives 0 and not -30. The INT64_MAX case would overflow even a
// 64-bit sum if the two values were simply added.
TEST(CountMathTest, AddingStopsAtTheLimitsInsteadOfWrapping) {
  struct Case {
    std::int32_t value;
    std::int64_t amount;
    std::int32_t sum;
  };
  for (const Case& c : {Case{5, 7, 12}, Case{kMax - 1, 1, kMax}, Case{kMax, 1, kMax}, Case{1000, kTenBillion, kMax},
                        Case{kMax, INT64_MAX, kMax}, Case{10, -4, 6}, Case{10, -40, 0}, Case{0, INT64_MIN, 0}}) {
    SCOPED_TRACE(std::to_string(c.value) + " + " + std::to_string(c.amount));
    EXPECT_EQ(CountMath::AddCapped(c.value, c.amount), c.sum);
  }
}

TEST(CountMathTest, MultiplyingStopsAtTheLimitInsteadOfWrapping) {
  EXPECT_EQ(CountMath::MultiplyCapped(50, 5), 250);
  // The smallest value whose double goes past kMax.
  EXPECT_EQ(CountMath::MultiplyCapped(kMax / 2 + 1, 2), kMax);
  EXPECT_EQ(CountMath::MultiplyCapped(kMax, kTenBillion), kMax);
  EXPECT_EQ(CountMath::MultiplyCapped(50, -3), 0);
  EXPECT_EQ(CountMath::MultiplyCapped(0, kTenBillion), 0);
}

TEST(CountMathTest, APriceIsPaidOnlyWhenItIsNotNegativeAndTheBalanceHoldsIt) {
  EXPECT_EQ(CountMath::Pay(120, 120), std::optional<std::int32_t>(0));
  EXPECT_EQ(CountMath::Pay(120, 0), std::optional<std::int32_t>(120));
  EXPECT_EQ(CountMath::Pay(120, 121), std::nullopt);
  EXPECT_EQ(CountMath::Pay(120, -500), std::nullopt) << "a negative price would pay the player";
  // The price must be compared in 64 bits: cut to 32 bits, ten billion would become 1,410,065,408
  // and could look affordable.
  EXPECT_EQ(CountMath::Pay(kMax, kTenBillion), std::nullopt);
}
