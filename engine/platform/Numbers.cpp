/*
 * Turns numbers into text and back without consulting the locale. The general formats round to a
 * digit string plus a decimal exponent and then lay it out positionally or scientifically; the
 * fixed format rounds on the exact decimal expansion instead. The parsers trim whitespace, take
 * the sign off themselves and check the shape of the whole text before converting, so trailing
 * characters make them return nothing.
 */
#include "engine/platform/Numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include <fast_float/fast_float.h>
#include <fmt/format.h>

namespace engine {
namespace {

constexpr int kFloatGeneralDigits = 7;
constexpr int kDoubleGeneralDigits = 15;

// The range from '\t' to '\r' takes in tab, newline, vertical tab, form feed and carriage return.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimSpace(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // Folds ASCII letters only, so the result does not depend on the locale.
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Significant digits and decimal exponent of a finite, non-zero value rounded to `digits`
// digits: 1234567.8 -> ("1234568", 6).
struct Decimal {
  bool negative = false;
  // Holds no point and at least one digit. The exponent is the power of ten of the first digit, so
  // 0.05 is "5" with -2.
  std::string digits;
  int exponent = 0;
};

Decimal RoundToSignificant(double value, int digits) {
  // {fmt} rounds the exact binary value correctly ("1.234568e+06") with every C++ library, also
  // those whose to_chars has no floating point yet (the browser build's).
  std::array<char, 64> buffer{};
  // One digit stands before the point, hence a precision of digits - 1.
  const auto result = fmt::format_to_n(buffer.data(), buffer.size(), "{:.{}e}", value, digits - 1);
  // size is the length the full output would have had, which may exceed the buffer, so it is
  // capped.
  const std::string_view text(buffer.data(), std::min(result.size, buffer.size()));
  Decimal decimal;
  size_t i = 0;
  if (text[i] == '-') {
    decimal.negative = true;
    ++i;
  }
  for (; i < text.size() && text[i] != 'e'; ++i) {
    if (IsDigit(text[i])) decimal.digits += text[i];
  }
  // from_chars accepts a '-' but no '+', so the plus is stepped over: "e+06" is read from "06",
  // "e-05" from "-05".
  std::from_chars(text.data() + i + (text[i + 1] == '+' ? 2 : 1), text.data() + text.size(), decimal.exponent);
  while (decimal.digits.size() > 1 && decimal.digits.back() == '0') decimal.digits.pop_back();
  return decimal;
}

// Writes ("1234568", 6) as "1.234568E+06". The exponent gets at least two digits, and a single
// mantissa digit gets no point: ("1", -5) is "1E-05".
std::string ScientificForm(const Decimal& d) {
  std::string out = d.negative ? "-" : "";
  out += d.digits[0];
  if (d.digits.size() > 1) {
    out += '.';
    out.append(d.digits, 1);
  }
  out += d.exponent < 0 ? "E-" : "E+";
  const int magnitude = std::abs(d.exponent);
  if (magnitude < 10) out += '0';
  out += std::to_string(magnitude);
  return out;
}

// Three layouts: ("5", -2) puts one zero after the point and gives "0.05"; ("12", 3) is filled up
// to four integer digits, "1200"; ("12345", 2) is split after three, "123.45".
std::string PositionalForm(const Decimal& d) {
  std::string out = d.negative ? "-" : "";
  if (d.exponent < 0) {
    out += "0.";
    out.append(static_cast<size_t>(-d.exponent - 1), '0');
    out += d.digits;
    return out;
  }
  const size_t integerDigits = static_cast<size_t>(d.exponent) + 1;
  if (d.digits.size() <= integerDigits) {
    out += d.digits;
    out.append(integerDigits - d.digits.size(), '0');
  } else {
    out += d.digits.substr(0, integerDigits) + "." + d.digits.substr(integerDigits);
  }
  return out;
}

// Every digit of the value's exact decimal expansion: a double is a binary fraction, so the
// expansion ends, and rounding can then be decided on exact digits.
std::string ExactFixedDigits(double magnitude, int minimumDecimals) {
  int fractionDigits = minimumDecimals;
  if (magnitude != 0.0) {
    const int binaryExponent = std::ilogb(magnitude);
    // The lowest bit of a double with binary exponent e is worth 2^(e-52), which takes 52 - e
    // decimals to write out: 52 for 1.0, 53 for 0.5. The smallest subnormal is 2^-1074, so more
    // than 1074 are not needed. For large values the difference is negative and the minimum wins.
    fractionDigits = std::max(fractionDigits, std::min(1074, 52 - binaryExponent));
  }
  return fmt::format("{:.{}f}", magnitude, fractionDigits);
}

// Adds one unit in the last place of a digit string ("1.99" -> "2.00", "9.9" -> "10.0").
void IncrementLastDigit(std::string& number) {
  // The carry moves left through the nines and stops at the first other digit.
  for (size_t i = number.size(); i-- > 0;) {
    if (number[i] == '.') continue;
    if (number[i] != '9') {
      ++number[i];
      return;
    }
    number[i] = '0';
  }
  // Reached only when every digit was a 9 and is now a 0, so the number grows by one place.
  number.insert(number.begin(), '1');
}

template <typename Int>
std::optional<Int> ParseWhole(std::string_view text) {
  text = TrimSpace(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Requiring digits alone refuses a second sign, inner spaces and a lone "+".
  if (text.empty() || !std::all_of(text.begin(), text.end(), IsDigit)) return std::nullopt;
  // Parse the magnitude unsigned so the most negative value still fits.
  std::uint64_t magnitude = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  // Catches magnitudes beyond 64 bits, which from_chars reports as out of range.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  using Limits = std::numeric_limits<Int>;
  const std::uint64_t maxPositive = static_cast<std::uint64_t>(Limits::max());
  if (!negative) {
    if (magnitude > maxPositive) return std::nullopt;
    return static_cast<Int>(magnitude);
  }
  // The negative side reaches one further than the positive: for int, 2147483648 is allowed after
  // a '-'. That value returns min() directly, because for 64 bits its magnitude has no positive
  // counterpart to negate.
  if (magnitude > maxPositive + 1) return std::nullopt;
  if (magnitude == maxPositive + 1) return Limits::min();
  return static_cast<Int>(-static_cast<std::int64_t>(magnitude));
}

// Checks the shape [digits][.digits][(e|E)[sign]digits] with at least one mantissa digit.
bool HasDecimalShape(std::string_view text) {
  // "5." and ".5" pass; ".", "1e" and "1e+" do not.
  size_t i = 0;
  bool sawDigit = false;
  for (; i < text.size() && IsDigit(text[i]); ++i) sawDigit = true;
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && IsDigit(text[i]); ++i) sawDigit = true;
  }
  if (!sawDigit) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (i == text.size()) return false;
    while (i < text.size() && IsDigit(text[i])) ++i;
  }
  return i == text.size();
}

template <typename Real>
std::optional<Real> ParseReal(std::string_view text) {
  text = TrimSpace(text);
  using Limits = std::numeric_limits<Real>;
  // Compared before the sign is taken off, so "-NaN" is not accepted.
  if (EqualsIgnoringCase(text, "NaN")) return Limits::quiet_NaN();
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (EqualsIgnoringCase(text, "Infinity")) return negative ? -Limits::infinity() : Limits::infinity();
  // fast_float also reads spellings such as "inf" and "nan"; this check keeps them out.
  if (!HasDecimalShape(text)) return std::nullopt;
  // fast_float rounds correctly; a value beyond the type's range reads as infinity, one too
  // small for it as zero.
  Real value{};
  const auto result =
      fast_float::from_chars(text.data(), text.data() + text.size(), value, fast_float::chars_format::general);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  // A written "Infinity" has returned above, so an infinite value here comes from digits too large
  // for the type.
  if (std::isinf(value)) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace

std::string Numbers::Format(std::int64_t value) {
  // The longest value, -9223372036854775808, takes 20 characters.
  std::array<char, 24> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

std::string Numbers::FormatFloat(double value) { return FormatGeneral(value, kFloatGeneralDigits); }

std::string Numbers::FormatDouble(double value) { return FormatGeneral(value, kDoubleGeneralDigits); }

std::string Numbers::FormatGeneral(double value, int significantDigits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Also catches negative zero, which compares equal to 0.0. RoundToSignificant needs a finite,
  // non-zero value.
  if (value == 0.0) return "0";
  const Decimal decimal = RoundToSignificant(value, significantDigits);
  // The exponent is taken after rounding: 9999999.6 at 7 digits becomes ("1", 7) and prints as
  // "1E+07". On the small side 0.0001 stays positional and 0.00001 turns into "1E-05".
  const bool scientific = decimal.exponent >= significantDigits || decimal.exponent < -4;
  return scientific ? ScientificForm(decimal) : PositionalForm(decimal);
}

std::string Numbers::FormatShortest(double value) { return fmt::format("{}", value); }

std::string Numbers::FormatFixed(double value, int decimals) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  decimals = std::clamp(decimals, 0, 99);
  // One decimal more than is kept, so the deciding digit and the point are there even for 0
  // decimals.
  std::string exact = ExactFixedDigits(std::fabs(value), decimals + 1);
  const size_t point = exact.find('.');
  const size_t keep = decimals == 0 ? point : point + 1 + static_cast<size_t>(decimals);
  // As the digits are exact, the first dropped one settles the rounding. With 2 decimals 0.125
  // gives "0.13", while 1.005, stored as 1.00499..., gives "1.00".
  const bool roundUp = exact[decimals == 0 ? point + 1 : keep] >= '5';
  std::string rounded = exact.substr(0, keep);
  if (roundUp) IncrementLastDigit(rounded);
  // A negative value that rounds to zero loses its sign: -0.001 with 2 decimals is "0.00".
  const bool allZero = rounded.find_first_not_of("0.") == std::string::npos;
  return (value < 0 && !allZero ? "-" : "") + rounded;
}

std::string Numbers::FormatPadded(std::int64_t value, int width) {
  const bool negative = value < 0;
  // Negating in unsigned arithmetic is defined for the most negative value too, whose magnitude
  // does not fit int64_t.
  const std::uint64_t magnitude =
      negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  std::array<char, 24> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude);
  std::string digits(buffer.data(), result.ptr);
  // The width counts digits without the sign; a zero or negative width adds nothing.
  if (width > static_cast<int>(digits.size())) digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
  return negative ? "-" + digits : digits;
}

std::optional<int> Numbers::ParseInt(std::string_view text) { return ParseWhole<int>(text); }
std::optional<std::int64_t> Numbers::ParseInt64(std::string_view text) { return ParseWhole<std::int64_t>(text); }
std::optional<float> Numbers::ParseFloat(std::string_view text) { return ParseReal<float>(text); }
std::optional<double> Numbers::ParseDouble(std::string_view text) { return ParseReal<double>(text); }

}  // namespace engine
