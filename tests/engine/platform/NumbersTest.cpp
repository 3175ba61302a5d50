/*
 * Checks that numbers turn into text and back in one fixed form, whatever locale the process runs
 * in. The formatters differ in how many digits they keep and when they switch to an exponent, and
 * the tables pin the values on both sides of each switch. The parsers take the whole text or
 * return nullopt, so a half-read number does not pass as a value. The last test changes the locale
 * of the whole process and must put it back for the tests that follow.
 */
#include "engine/platform/Numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>

using engine::Numbers;

namespace {

struct FloatCase {
  double value;
  const char* text;
};

TEST(Numbers, FormatFloatUsesSevenSignificantDigitsAndTheGeneralForm) {
  // 1234567 has seven digits and stays plain, while 12345678 needs eight, so it is rounded to
  // 1.234568 and gets an exponent. 9999999.5 rounds up to eight digits and therefore becomes
  // 1E+07. Negative zero loses its sign.
  const FloatCase cases[] = {
      {0.1, "0.1"},
      {0.1f, "0.1"},
      {1.5, "1.5"},
      {100.0, "100"},
      {1234567.0, "1234567"},
      {12345678.0, "1.234568E+07"},
      {1e7, "1E+07"},
      {9999999.5, "1E+07"},
      {1.0 / 3.0, "0.3333333"},
      {2.0 / 3.0, "0.6666667"},
      {-2.5, "-2.5"},
      {-0.0, "0"},
      {0.0, "0"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {-0.000012345678, "-1.234568E-05"},
      {1e20, "1E+20"},
      {1.5e-300, "1.5E-300"},
      {std::numeric_limits<double>::infinity(), "Infinity"},
      {-std::numeric_limits<double>::infinity(), "-Infinity"},
      {std::nan(""), "NaN"},
  };
  for (const auto& c : cases) EXPECT_EQ(Numbers::FormatFloat(c.value), c.text) << c.value;
}

TEST(Numbers, FormatDoubleUsesFifteenSignificantDigitsAndTheGeneralForm) {
  // The exponent starts at 1e15, the first value with sixteen digits. The sum 0.1 + 0.2 is really
  // 0.30000000000000004, and rounding to fifteen digits hides the tail.
  const FloatCase cases[] = {
      {1e5, "100000"},
      {100000.5, "100000.5"},
      {1e-4, "0.0001"},
      {1e-5, "1E-05"},
      {1e14, "100000000000000"},
      {999999999999999.0, "999999999999999"},
      {1e15, "1E+15"},
      {0.1, "0.1"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3.0, "0.333333333333333"},
      {123456789.125, "123456789.125"},
      {1234567890123456.0, "1.23456789012346E+15"},
      {-2.5e-7, "-2.5E-07"},
      {-0.0, "0"},
      {1.7976931348623157e308, "1.79769313486232E+308"},
  };
  for (const auto& c : cases) EXPECT_EQ(Numbers::FormatDouble(c.value), c.text) << c.value;
}

TEST(Numbers, FormatFixedRoundsExactValuesWithMidpointsAwayFromZero) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  // 0.125 is exact in binary, so it is a true midpoint and goes to 0.13. 1.005 is stored slightly
  // below its written value, so it is no midpoint and gives 1.00. A result that rounds to zero
  // drops its minus sign, and a negative count of decimals acts like 0.
  const Case cases[] = {
      {1.0, 2, "1.00"},
      {0.125, 2, "0.13"},
      {-0.125, 2, "-0.13"},
      {2.5, 0, "3"},
      {0.5, 0, "1"},
      {1.005, 2, "1.00"},
      {9.995, 2, "9.99"},
      {9.999, 2, "10.00"},
      {-0.001, 2, "0.00"},
      {-0.0, 1, "0.0"},
      {123.456, 1, "123.5"},
      {1e21, 0, "1000000000000000000000"},
      {0.1, 20, "0.10000000000000000555"},
      {3.0, -1, "3"},
  };
  for (const auto& c : cases) EXPECT_EQ(Numbers::FormatFixed(c.value, c.decimals), c.text) << c.value;
}

TEST(Numbers, FormatShortestReadsBackAsTheSameDouble) {
  EXPECT_EQ(Numbers::FormatShortest(1700000000.0), "1700000000");
  EXPECT_EQ(Numbers::FormatShortest(1700000000.25), "1700000000.25");
  EXPECT_EQ(Numbers::FormatShortest(0.1), "0.1");
  // The last two values are the smallest positive double and the largest finite one, the ends
  // where digits are most easily lost.
  for (const double value : {0.1, 1.0 / 3.0, 1767225600.123456, 5e-324, 1.7976931348623157e308}) {
    EXPECT_EQ(Numbers::ParseDouble(Numbers::FormatShortest(value)), value) << Numbers::FormatShortest(value);
  }
}

TEST(Numbers, FormatWholeAndPadded) {
  EXPECT_EQ(Numbers::Format(0), "0");
  EXPECT_EQ(Numbers::Format(-1234567), "-1234567");
  // The lowest value has no positive counterpart in 64 bits, so formatting it by negating first
  // would overflow.
  EXPECT_EQ(Numbers::Format(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(Numbers::FormatPadded(5, 2), "05");
  // The width counts digits without the sign, so -5 gets one zero; a longer number such as 123 is
  // not cut.
  EXPECT_EQ(Numbers::FormatPadded(-5, 2), "-05");
  EXPECT_EQ(Numbers::FormatPadded(123, 2), "123");
  EXPECT_EQ(Numbers::FormatPadded(0, 3), "000");
  EXPECT_EQ(Numbers::FormatPadded(7, 0), "7");
}

TEST(Numbers, ParseIntAcceptsTheClassicWholeNumberForm) {
  struct Case {
    const char* text;
    std::optional<int> value;
  };
  // Blanks around the number, a single sign and leading zeros are accepted. 2147483648 is one
  // above the largest int and gives nullopt, not a wrapped value. The last text uses full-width
  // digits, which do not count as digits here.
  const Case cases[] = {
      {"0", 0},
      {"42", 42},
      {"-42", -42},
      {"+42", 42},
      {"  7 \t\n", 7},
      {"007", 7},
      {"-0", 0},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<int>::min()},
      {"2147483648", std::nullopt},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"-", std::nullopt},
      {"1,000", std::nullopt},
      {"1.0", std::nullopt},
      {"1e3", std::nullopt},
      {"0x10", std::nullopt},
      {"+-1", std::nullopt},
      {"1 2", std::nullopt},
      {"１２", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(Numbers::ParseInt(c.text), c.value) << '"' << c.text << '"';
  EXPECT_EQ(Numbers::ParseInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(Numbers::ParseInt64("9223372036854775808"), std::nullopt);
}

TEST(Numbers, ParseDoubleAcceptsTheClassicDecimalForm) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  // Too small and too large differ: 1e-400 becomes zero, while 1e400 has no value. A digit is
  // needed on at least one side of the point, so ".5" and "5." pass but "." does not.
  const Case cases[] = {
      {"1.5", 1.5},
      {" -1.5 ", -1.5},
      {"+.5", 0.5},
      {"5.", 5.0},
      {"1e3", 1000.0},
      {"1E+3", 1000.0},
      {"2.5e-3", 0.0025},
      {"-0", -0.0},
      {"1e-400", 0.0},
      {"1e400", std::nullopt},
      {"1,5", std::nullopt},
      {"1,000.5", std::nullopt},
      {".", std::nullopt},
      {"e5", std::nullopt},
      {"1e", std::nullopt},
      {"1e+", std::nullopt},
      {"0x1p3", std::nullopt},
      {"inf", std::nullopt},
      {"", std::nullopt},
      {"1.2.3", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(Numbers::ParseDouble(c.text), c.value) << '"' << c.text << '"';
  // The table cannot show this, because -0.0 and 0.0 compare equal.
  EXPECT_TRUE(std::signbit(*Numbers::ParseDouble("-0")));
  EXPECT_EQ(Numbers::ParseDouble("Infinity"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(Numbers::ParseDouble("-Infinity"), -std::numeric_limits<double>::infinity());
  // NaN is unequal even to itself, so it needs isnan in place of a comparison.
  EXPECT_TRUE(std::isnan(*Numbers::ParseDouble("NaN")));
  EXPECT_EQ(Numbers::ParseFloat("0.1"), 0.1f);
  // The largest float is about 3.4e38, so this overflows a float although a double could hold it.
  EXPECT_EQ(Numbers::ParseFloat("1e39"), std::nullopt);
}

// Builds a German locale (decimal comma) once per build tree; the machine may have none installed.
bool SelectGermanLocale() {
  const std::string folder = std::string(PLIMBO_BINARY_DIR) + "/test-locales";
  // The LC_NUMERIC file marks a finished build, so later runs skip localedef.
  if (!std::filesystem::exists(folder + "/de_DE.UTF-8/LC_NUMERIC")) {
    const std::string command = "localedef -i de_DE -f UTF-8 '" + folder + "/de_DE.UTF-8' >/dev/null 2>&1";
    std::filesystem::create_directories(folder);
    // Only a failure to start a command at all is caught here; if localedef itself fails,
    // setlocale below returns null.
    if (std::system(command.c_str()) == -1) return false;
  }
  ::setenv("LOCPATH", folder.c_str(), 1);
  // LOCPATH has to be set before this call, since the C library looks there for the locale.
  return std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
}

TEST(Numbers, AGermanLocaleChangesNothing) {
  if (!SelectGermanLocale()) GTEST_SKIP() << "no German locale can be made here";
  char printed[16];
  std::snprintf(printed, sizeof printed, "%.1f", 1.5);
  // If the locale were not active, the checks below would pass without proving anything.
  ASSERT_STREQ(printed, "1,5") << "the locale is really in force";
  EXPECT_EQ(Numbers::FormatFloat(1.5), "1.5");
  EXPECT_EQ(Numbers::FormatFixed(1234.5, 2), "1234.50");
  EXPECT_EQ(Numbers::ParseDouble("1.5"), 1.5);
  EXPECT_EQ(Numbers::ParseDouble("1,5"), std::nullopt);
  // The locale belongs to the whole process, so it is reset for the tests that run after this one.
  std::setlocale(LC_ALL, "C");
  ::unsetenv("LOCPATH");
}

}  // namespace
