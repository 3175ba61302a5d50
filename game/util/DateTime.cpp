/*
 * Holds a moment as one count of milliseconds since 1970-01-01 00:00 and turns it into calendar
 * fields, text and back. The getters split the count into a whole day number, which std::chrono
 * turns into a date, and the milliseconds within that day, which give the time. ParseExact and
 * Format walk the format string with the same token helpers, so they agree on what a token is.
 * Parsing ends in FromParts, which builds the count.
 */
#include "game/util/DateTime.h"

#include <chrono>
#include <stdexcept>

namespace {

constexpr std::int64_t kMsPerSecond = 1000;
constexpr std::int64_t kMsPerMinute = 60 * kMsPerSecond;
constexpr std::int64_t kMsPerHour = 60 * kMsPerMinute;
constexpr std::int64_t kMsPerDay = 24 * kMsPerHour;

// Rounds towards minus infinity, where / rounds towards zero. For -1 ms, -1 / 86400000 is 0 with
// remainder -1, so the result becomes -1 and the moment falls on 1969-12-31, not 1970-01-01.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::chrono::year_month_day CivilDate(std::int64_t days) {
  return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{days}}};
}

// When parsing, the defaults stand in for tokens the format leaves out: "12:30" read with "HH:mm"
// gives 1970-01-01 12:30:00.
struct Fields {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// How many digits a token reads: exactly four for yyyy, two for a doubled letter, else one or two.
struct TokenWidth {
  int min;
  int max;
};

// Case matters: M is the month, m the minute. Null marks a character that both callers take
// literally.
int* FieldFor(char letter, Fields& fields) {
  switch (letter) {
    case 'y': return &fields.year;
    case 'M': return &fields.month;
    case 'd': return &fields.day;
    case 'H': return &fields.hour;
    case 'm': return &fields.minute;
    case 's': return &fields.second;
    default: return nullptr;
  }
}

// Counts the run of one repeated letter, so "yyyyMMdd" splits into three tokens without
// separators.
std::size_t TokenLength(std::string_view format, std::size_t at) {
  std::size_t length = 1;
  while (at + length < format.size() && format[at + length] == format[at]) ++length;
  return length;
}

TokenWidth WidthOf(char letter, std::size_t length) {
  if (letter == 'y') return {4, 4};
  if (length >= 2) return {2, 2};
  return {1, 2};
}

// Takes digits greedily up to width.max and moves pos past them, so "Md" reads "123" as month 12,
// day 3. On failure pos may already have moved; ParseExact then gives up on the whole text.
bool ReadDigits(std::string_view text, std::size_t& pos, TokenWidth width, int& out) {
  int value = 0;
  int count = 0;
  while (count < width.max && pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
    value = value * 10 + (text[pos] - '0');
    ++pos;
    ++count;
  }
  if (count < width.min) return false;
  out = value;
  return true;
}

// ok() knows the month lengths and leap years: 2023-02-29 fails, 2024-02-29 passes. The time
// fields need no lower bound, since ReadDigits accepts no minus sign.
bool IsValid(const Fields& f) {
  if (f.month < 1 || f.month > 12 || f.hour > 23 || f.minute > 59 || f.second > 59) return false;
  const std::chrono::year_month_day date{std::chrono::year{f.year}, std::chrono::month{static_cast<unsigned>(f.month)},
                                         std::chrono::day{static_cast<unsigned>(f.day)}};
  return f.day >= 1 && date.ok();
}

// The sign goes in front of the zeros (-5 at width 4 gives "-0005"), and a longer number is not
// cut: 12 at width 1 stays "12".
std::string Padded(int value, std::size_t width) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

}  // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                         std::chrono::day{static_cast<unsigned>(day)}};
  if (!date.ok()) throw std::invalid_argument("DateTime: not a calendar date");
  const std::int64_t days = std::chrono::sys_days{date}.time_since_epoch().count();
  return DateTime(days * kMsPerDay + hour * kMsPerHour + minute * kMsPerMinute + second * kMsPerSecond + millisecond);
}

DateTime DateTime::FromMillisecondsSinceEpoch(std::int64_t milliseconds) { return DateTime(milliseconds); }

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format) {
  Fields fields;
  std::size_t pos = 0;
  for (std::size_t at = 0; at < format.size();) {
    const char letter = format[at];
    int* field = FieldFor(letter, fields);
    if (field == nullptr) {
      if (pos >= text.size() || text[pos] != letter) return std::nullopt;
      ++pos;
      ++at;
      continue;
    }
    const std::size_t length = TokenLength(format, at);
    if (!ReadDigits(text, pos, WidthOf(letter, length), *field)) return std::nullopt;
    at += length;
  }
  // The check has to come before FromParts, which throws on a bad date and adds the time parts
  // unchecked, so hour 25 would roll into the next day. Text left over after the format also
  // fails.
  if (pos != text.size() || !IsValid(fields)) return std::nullopt;
  return FromParts(fields.year, fields.month, fields.day, fields.hour, fields.minute, fields.second);
}

std::string DateTime::Format(std::string_view format) const {
  Fields fields{Year(), Month(), Day(), Hour(), Minute(), Second()};
  std::string out;
  for (std::size_t at = 0; at < format.size();) {
    const char letter = format[at];
    const int* field = FieldFor(letter, fields);
    if (field == nullptr) {
      out.push_back(letter);
      ++at;
      continue;
    }
    const std::size_t length = TokenLength(format, at);
    out += Padded(*field, letter == 'y' ? 4 : length);
    at += length;
  }
  return out;
}

double DateTime::SecondsSince(const DateTime& earlier) const {
  // The cast comes before the division to keep the fraction: 1500 ms gives 1.5, not 1.
  return static_cast<double>(milliseconds_ - earlier.milliseconds_) / kMsPerSecond;
}

DateTime DateTime::AddMilliseconds(std::int64_t milliseconds) const { return DateTime(milliseconds_ + milliseconds); }
DateTime DateTime::AddSeconds(std::int64_t seconds) const { return AddMilliseconds(seconds * kMsPerSecond); }
DateTime DateTime::AddHours(std::int64_t hours) const { return AddMilliseconds(hours * kMsPerHour); }
DateTime DateTime::AddDays(std::int64_t days) const { return AddMilliseconds(days * kMsPerDay); }
DateTime DateTime::Date() const { return DateTime(DaysSinceEpoch() * kMsPerDay); }

int DateTime::Year() const { return static_cast<int>(CivilDate(DaysSinceEpoch()).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CivilDate(DaysSinceEpoch()).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CivilDate(DaysSinceEpoch()).day())); }
int DateTime::Hour() const { return static_cast<int>(MillisecondOfDay() / kMsPerHour); }
int DateTime::Minute() const { return static_cast<int>(MillisecondOfDay() % kMsPerHour / kMsPerMinute); }
int DateTime::Second() const { return static_cast<int>(MillisecondOfDay() % kMsPerMinute / kMsPerSecond); }
int DateTime::Millisecond() const { return static_cast<int>(MillisecondOfDay() % kMsPerSecond); }

int DateTime::DayOfWeek() const {
  const std::chrono::weekday weekday{std::chrono::sys_days{std::chrono::days{DaysSinceEpoch()}}};
  return static_cast<int>(weekday.c_encoding());
}

std::int64_t DateTime::DaysSinceEpoch() const { return FloorDiv(milliseconds_, kMsPerDay); }

// Stays within 0..86399999 even before 1970 because the day is floored: -1 + 86400000 = 86399999,
// which reads as 23:59:59.999. The time getters rely on this to use plain / and %.
std::int64_t DateTime::MillisecondOfDay() const { return milliseconds_ - DaysSinceEpoch() * kMsPerDay; }
