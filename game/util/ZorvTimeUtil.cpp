/*
 * Computes the game's present time and answers questions about dates on that scale. The device's
 * local wall clock is turned into seconds since UnixEpoch as if it had no zone, and the shared
 * DiffTimeFromServer is added to reach the server's clock. That correction starts at zero, so
 * until it is set GetNow follows the device alone. Master dates are parsed with one format and
 * compared on the same scale.
 */
#include "game/util/ZorvTimeUtil.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>
#include <stdexcept>

#include "engine/platform/SaveFile.h"
#include "game/core/GlobalWord.h"
#include "game/util/ManualClock.h"
#include "game/util/ZorvDebug.h"
#include "game/util/ZorvUtil.h"

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kServerUtcOffsetHours = 9;

// The function-local static exists from its first use, whatever the order in which globals are
// initialised. An empty function means that the system clock is read.
std::function<DateTime()>& DeviceClock() {
  static std::function<DateTime()> clock;
  return clock;
}

// std::tm counts years from 1900 and months from 0: tm_year 121 with tm_mon 2 is March 2021.
DateTime FromTm(const std::tm& tm, int millisecond) {
  return DateTime::FromParts(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                             millisecond);
}

DateTime SystemLocalNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  return FromTm(local, static_cast<int>(ms.count()));
}

bool IsOpenBound(std::string_view date) { return date == GlobalWord::MasterNone; }

// A master date the game cannot read closes what it bounds, so a typo never opens a term early.
std::optional<DateTime> ReadMasterDate(std::string_view text) {
  auto date = DateTime::ParseExact(text, ZorvTimeUtil::DateFormat);
  if (!date) {
    ZorvDebug::LogError("[Master] the date \"" + std::string(text) + "\" is not of the form " +
                        ZorvTimeUtil::DateFormat + "; taken as outside its term");
  }
  return date;
}

}  // namespace

DateTime ZorvTimeUtil::GetDateTime(std::int64_t UnixTime) { return UnixEpoch.AddSeconds(UnixTime); }

// The fraction of a second is dropped: 1999 ms after the epoch gives 1, and 1999 ms before it
// gives -1.
std::int64_t ZorvTimeUtil::GetUnixTime(const DateTime& time) {
  // Integer division truncates toward zero, as the clock's second counts do.
  return (time.MillisecondsSinceEpoch() - UnixEpoch.MillisecondsSinceEpoch()) / 1000;
}

// Unlike GetDateTime, this applies the device's time zone: 0 reads 09:00 on a device at UTC+9.
// Values of GetNow already hold a wall clock and would be shifted a second time here.
DateTime ZorvTimeUtil::GetLocalDateTime(std::int64_t UnixTime) {
  const std::time_t seconds = static_cast<std::time_t>(UnixTime);
  std::tm local{};
  localtime_r(&seconds, &local);
  return FromTm(local, 0);
}

DateTime ZorvTimeUtil::ParseMasterDateTime(std::string_view text) {
  const auto parsed = DateTime::ParseExact(text, DateFormat);
  if (!parsed) {
    throw std::invalid_argument("String '" + std::string(text) + "' was not recognized as a valid date of the form " +
                                DateFormat);
  }
  return *parsed;
}

std::int64_t ZorvTimeUtil::ConvertStringToDate(std::string_view Date) { return GetUnixTime(ParseMasterDateTime(Date)); }

void ZorvTimeUtil::InitDiffTimeFromServer(double ServerTime) {
  const auto serverSeconds = static_cast<std::int64_t>(std::trunc(ServerTime));
  // Both sides are wall clocks, so the difference also absorbs the device's zone. At 00:00 UTC the
  // server side reads 09:00 and a correct device at UTC+1 reads 01:00, which gives 28800 seconds
  // for GetNow to add back.
  const std::int64_t server = GetUnixTime(GetDateTime(serverSeconds).AddHours(kServerUtcOffsetHours));
  const std::int64_t device = GetUnixTime(DeviceLocalNow());
  DiffTimeFromServer = server - device;
}

void ZorvTimeUtil::SetDiffTimeFromServer(std::int64_t Diff) { DiffTimeFromServer = Diff; }

void ZorvTimeUtil::AddDiffTimeFromServer(std::int64_t Diff) {
  DiffTimeFromServer += Diff;
  engine::SaveFile::SetInt64(engine::SaveFile::kDefaultFileName, "DebugTimeDiff", DiffTimeFromServer);
}

std::int64_t ZorvTimeUtil::GetNow() {
  const std::int64_t base = GetUnixTime(DeviceLocalNow()) + DiffTimeFromServer;
  // The manual offset is added on top and is not mixed into DiffTimeFromServer, so switching
  // ManualClock off returns to the corrected time.
  return ManualClock::IsOn() ? base + ManualClock::Offset() : base;
}

// This day number changes at midnight of the game clock, not at 04:00 as GetNowWeek does. A count
// of 90000 is day 1.
std::int64_t ZorvTimeUtil::GetNowDay() { return GetUnixTime(GetDateTime(GetNow())) / kSecondsPerDay; }

// One day before the next 04:00 is the start of the current game day. At 03:00 on a Monday the
// next start is Monday 04:00, so the answer is Sunday, 0.
int ZorvTimeUtil::GetNowWeek() { return GetDateTime(ZorvUtil::GetNextDate()).AddDays(-1).DayOfWeek(); }

bool ZorvTimeUtil::IsDurgingTerm(std::string_view StartDate, std::string_view EndDate) {
  return IsDurgingTerm(StartDate, EndDate, GetDateTime(GetNow()));
}

bool ZorvTimeUtil::IsDurgingTerm(std::string_view StartDate, std::string_view EndDate, const DateTime& Now) {
  std::optional<DateTime> start;
  std::optional<DateTime> end;
  // An unreadable bound returns at once, so an optional still empty after these two lines can only
  // mean an open bound, which the tests below count as met.
  if (!IsOpenBound(StartDate) && !(start = ReadMasterDate(StartDate))) return false;
  if (!IsOpenBound(EndDate) && !(end = ReadMasterDate(EndDate))) return false;
  const bool afterStart = !start || start->SecondsSince(Now) <= 0;
  const bool beforeEnd = !end || end->SecondsSince(Now) >= 0;
  return afterStart && beforeEnd;
}

// For a readable date exactly one of IsPrevDateTime and IsFutureDateTime is true, the exact moment
// counting as passed; for an unreadable one both are false. Neither gives the open-bound word a
// special meaning.
bool ZorvTimeUtil::IsPrevDateTime(std::string_view dateStr, std::int64_t now) {
  const auto date = ReadMasterDate(dateStr);
  return date && now >= GetUnixTime(*date);
}

bool ZorvTimeUtil::IsFutureDateTime(std::string_view dateStr, std::int64_t now) {
  const auto date = ReadMasterDate(dateStr);
  return date && now < GetUnixTime(*date);
}

std::string ZorvTimeUtil::GetTimeStrWithoutSeconds(std::int64_t UnixTime) {
  return GetDateTime(UnixTime).Format("MM/dd HH:mm");
}

std::string ZorvTimeUtil::GetTimeStrWithJapnanese(std::int64_t UnixTime) {
  // The added minute keeps a short remainder from showing as zero: 30 seconds become 90 and show 1
  // minute. It is added before the split so that it carries: 86340 seconds show as 1 day, 0 hours,
  // 0 minutes.
  const std::int64_t s = UnixTime + 60;
  const std::int64_t days = s / kSecondsPerDay;
  const std::int64_t hours = (s % kSecondsPerDay) / 3600;
  const std::int64_t minutes = (s % 3600) / 60;
  return std::to_string(days) + "日" + std::to_string(hours) + "時間" + std::to_string(minutes) + "分";
}

DateTime ZorvTimeUtil::DeviceLocalNow() {
  // InitDiffTimeFromServer and GetNow both read the device through here, so a replaced clock
  // affects the two alike.
  const auto& clock = DeviceClock();
  return clock ? clock() : SystemLocalNow();
}

void ZorvTimeUtil::SetDeviceClock(std::function<DateTime()> clock) { DeviceClock() = std::move(clock); }
