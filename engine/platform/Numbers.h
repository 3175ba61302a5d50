#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Number texts in the classic "en-US" form, whatever the player's locale: '.' as the decimal
// point, no digit grouping, "E+07" exponents. Everything the game shows or parses goes through
// here, so a German or French system never turns "1.5" into "1,5".
class Numbers {
 public:
  static std::string Format(std::int64_t value);
  template <std::floating_point Real>
  static std::string Format(Real value) = delete;  // use FormatFloat or FormatFixed

  // General form with at most 7 significant digits and no trailing zeros ("0.1", "1234567",
  // "1.234568E+07", "1E-05"). Negative zero prints as "0".
  static std::string FormatFloat(double value);
  // The same general form with at most 15 significant digits, as a double prints ("100000",
  // "0.0001", "1E+15", "1E-05").
  static std::string FormatDouble(double value);
  // The shortest text that reads back as the very same double, positional unless the value is
  // very large or very small ("0.1", "1700000000.25", "1e-30").
  static std::string FormatShortest(double value);
  // Exactly `decimals` digits after the point, midpoints rounded away from zero ("F2" style).
  static std::string FormatFixed(double value, int decimals);
  // At least `width` digits, zero-filled after the sign ("00" style: 5 -> "05", -5 -> "-05").
  static std::string FormatPadded(std::int64_t value, int width);

  // Whole numbers: optional surrounding whitespace, one optional sign, decimal digits.
  // Out-of-range values and anything else give nothing.
  static std::optional<int> ParseInt(std::string_view text);
  static std::optional<std::int64_t> ParseInt64(std::string_view text);
  // Decimal numbers: optional surrounding whitespace and sign, digits with an optional point,
  // an optional exponent; also "Infinity", "-Infinity" and "NaN". Values too large for the
  // type give nothing; values too small become zero.
  static std::optional<float> ParseFloat(std::string_view text);
  static std::optional<double> ParseDouble(std::string_view text);

 private:
  static std::string FormatGeneral(double value, int significantDigits);
};

}  // namespace engine
