#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "game/util/DateTime.h"

// The game's clock. Every "now" of game logic is the device clock corrected by the difference
// learnt from the time server, plus the debug menu's manual offset. Second counts ("unix time")
// are taken between UnixEpoch and a wall-clock reading without any zone conversion, so after a
// synchronisation they follow the server's UTC+9 wall clock wherever the device is.
class ZorvTimeUtil {
 public:
  // The one format of every date in master data.
  static constexpr const char* DateFormat = "yyyy-M-d H:mm:ss";
  static inline const DateTime UnixEpoch{};
  // Correction added to the device clock; learnt anew at every start, never stored.
  static inline std::int64_t DiffTimeFromServer = 0;

  static DateTime GetDateTime(std::int64_t UnixTime);
  static std::int64_t GetUnixTime(const DateTime& time);
  static DateTime GetLocalDateTime(std::int64_t UnixTime);
  // Both throw std::invalid_argument when the text does not match DateFormat.
  static DateTime ParseMasterDateTime(std::string_view text);
  static std::int64_t ConvertStringToDate(std::string_view Date);

  // The time server's answer, handed down by the server-time request of the data layer.
  static void InitDiffTimeFromServer(double ServerTime);
  static void SetDiffTimeFromServer(std::int64_t Diff);
  // Also records the total in the save file under "DebugTimeDiff" for the debug menu.
  static void AddDiffTimeFromServer(std::int64_t Diff);

  static std::int64_t GetNow();
  static std::int64_t GetNowDay();
  // Sunday 0 to Saturday 6, of the game day (which starts at 04:00).
  static int GetNowWeek();

  // Master terms: a bound of "none" is open; both bounds count as inside. A date that does not
  // match DateFormat is logged and answers false, so the row it belongs to is not offered.
  static bool IsDurgingTerm(std::string_view StartDate, std::string_view EndDate);
  static bool IsDurgingTerm(std::string_view StartDate, std::string_view EndDate, const DateTime& Now);
  static bool IsPrevDateTime(std::string_view dateStr, std::int64_t now);
  static bool IsFutureDateTime(std::string_view dateStr, std::int64_t now);

  static std::string GetTimeStrWithoutSeconds(std::int64_t UnixTime);
  // A remaining duration as days, hours and minutes, rounded up by one minute.
  static std::string GetTimeStrWithJapnanese(std::int64_t UnixTime);

  // The device's local wall clock. Tests replace it; an empty function restores the real one.
  static DateTime DeviceLocalNow();
  static void SetDeviceClock(std::function<DateTime()> clock);
};
