#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A calendar value as the game's clock uses it: a wall-clock reading with millisecond
// precision and no time zone attached. Only the reading counts; converting between zones is the
// job of the clock (ZorvTimeUtil), never of this value.
class DateTime {
 public:
  DateTime() = default;  // 1970-01-01 00:00:00.000

  static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                            int millisecond = 0);
  static DateTime FromMillisecondsSinceEpoch(std::int64_t milliseconds);

  // Reads `text` that must match `format` completely. Tokens: yyyy, M, MM, d, dd, H, HH, m, mm,
  // s, ss; every other character must appear as it is. One-letter tokens take one or two digits.
  static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format);

  // The same tokens as ParseExact; two-letter tokens are zero-padded.
  std::string Format(std::string_view format) const;

  std::int64_t MillisecondsSinceEpoch() const { return milliseconds_; }
  // Fractional seconds from `earlier` to this value (negative when this one is earlier).
  double SecondsSince(const DateTime& earlier) const;

  DateTime AddMilliseconds(std::int64_t milliseconds) const;
  DateTime AddSeconds(std::int64_t seconds) const;
  DateTime AddHours(std::int64_t hours) const;
  DateTime AddDays(std::int64_t days) const;
  // Midnight of the same day.
  DateTime Date() const;

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  // Sunday 0 to Saturday 6.
  int DayOfWeek() const;

  auto operator<=>(const DateTime&) const = default;

 private:
  explicit DateTime(std::int64_t milliseconds) : milliseconds_(milliseconds) {}
  std::int64_t DaysSinceEpoch() const;
  std::int64_t MillisecondOfDay() const;

  std::int64_t milliseconds_ = 0;
};
