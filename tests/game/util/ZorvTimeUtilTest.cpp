/*
 * Checks the time helper and the date helpers built on it against a device clock that each test
 * fixes at a chosen reading. A reading is turned into seconds since 1970 as it stands, and the
 * current time is that number plus a server difference and, when switched on, a manual one. The
 * clock, the server difference and the data folder are global state, so the fixture sets or clears
 * them around each test; without that, one test's time would leak into the next.
 */
#include "game/util/ZorvTimeUtil.h"

#include "engine/platform/Application.h"
#include "engine/platform/SaveFile.h"
#include "game/services/DebugService.h"
#include "game/util/ZorvUtil.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

// Puts the device clock at a fixed wall-clock reading and forgets any server difference.
// The debug switches live in a save file of its own temporary data folder.
class ZorvTimeUtilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Application::SetPersistentDataPath(dataDir_.path());
    ZorvTimeUtil::DiffTimeFromServer = 0;
  }
  void TearDown() override {
    // An empty function takes the fixed clock out again. The data path is cleared here too, before
    // the temporary folder goes with the fixture.
    ZorvTimeUtil::SetDeviceClock({});
    ZorvTimeUtil::DiffTimeFromServer = 0;
    engine::Application::SetPersistentDataPath({});
  }
  static void SetDeviceTime(const DateTime& now) {
    // The reading is captured by value, so it outlives the caller's variable, and time stands
    // still until the next call.
    ZorvTimeUtil::SetDeviceClock([now] { return now; });
  }

 private:
  TempDir dataDir_;
};

}  // namespace

TEST_F(ZorvTimeUtilTest, UnixTimeTruncatesTowardZero) {
  EXPECT_EQ(ZorvTimeUtil::GetUnixTime(ZorvTimeUtil::UnixEpoch.AddMilliseconds(900)), 0);
  // Minus 0.9 s gives 0, where rounding down would give -1.
  EXPECT_EQ(ZorvTimeUtil::GetUnixTime(ZorvTimeUtil::UnixEpoch.AddMilliseconds(-900)), 0);
  EXPECT_EQ(ZorvTimeUtil::GetUnixTime(ZorvTimeUtil::GetDateTime(1700000000)), 1700000000);
}

TEST_F(ZorvTimeUtilTest, ServerDifferenceFollowsTheServerPlusNineHoursInAnyDeviceZone) {
  const double serverTime = 1700000000.75;
  // The same instant on two devices whose wall clocks differ by their time zones.
  for (int deviceOffsetHours : {-5, 0, 1, 9, 14}) {
    // At +14 hours the clock reads 50400 s ahead, so the difference has to be 32400 - 50400 =
    // -18000. The server's 0.75 s must be dropped before subtracting: truncating -17999.25
    // afterwards would give -17999, one second off.
    SetDeviceTime(ZorvTimeUtil::GetDateTime(1700000000).AddHours(deviceOffsetHours));
    ZorvTimeUtil::InitDiffTimeFromServer(serverTime);
    EXPECT_EQ(ZorvTimeUtil::GetUnixTime(ZorvTimeUtil::DeviceLocalNow()) + ZorvTimeUtil::DiffTimeFromServer,
              1700000000 + 32400)
        << deviceOffsetHours;
  }
}

TEST_F(ZorvTimeUtilTest, MasterTermsIncludeBothEndsAndTreatNoneAsOpen) {
  const DateTime now = DateTime::FromParts(2021, 3, 5, 4, 0, 0);
  struct Case {
    const char* start;
    const char* end;
    bool inside;
  };
  // The second case has start, end and now all equal, which proves both ends inclusive; the next
  // two miss by one second on either side.
  const Case cases[] = {
      {"none", "none", true},
      {"2021-3-5 4:00:00", "2021-3-5 4:00:00", true},
      {"2021-3-5 4:00:01", "none", false},
      {"none", "2021-3-5 3:59:59", false},
      {"2021-1-1 0:00:00", "2021-12-31 23:59:59", true},
      {"none", "2021-3-5 4:00:00", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ZorvTimeUtil::IsDurgingTerm(c.start, c.end, now), c.inside) << c.start << " .. " << c.end;
  }
}

TEST_F(ZorvTimeUtilTest, AnUnreadableMasterDateClosesWhatItBounds) {
  LogCapture log;
  const DateTime now = DateTime::FromParts(2021, 3, 5, 4, 0, 0);
  const std::int64_t at = ZorvTimeUtil::GetUnixTime(now);
  // These fail for different reasons: wrong separators, a day that February lacks, missing
  // seconds, a word and an empty text. For such a date the earlier and later checks are both
  // false, so one is not simply the negation of the other.
  for (const char* date : {"2021/3/5", "2021-2-30 4:00:00", "2021-3-5 4:00", "tomorrow", ""}) {
    EXPECT_FALSE(ZorvTimeUtil::IsDurgingTerm(date, "none", now)) << date;
    EXPECT_FALSE(ZorvTimeUtil::IsDurgingTerm("none", date, now)) << date;
    EXPECT_FALSE(ZorvTimeUtil::IsPrevDateTime(date, at)) << date;
    EXPECT_FALSE(ZorvTimeUtil::IsFutureDateTime(date, at)) << date;
    EXPECT_TRUE(log.Contains("the date \"" + std::string(date) + "\" is not of the form yyyy-M-d H:mm:ss")) << date;
  }
}

// A date equal to the given second counts as past and not as future, so for a readable date
// exactly one of the two holds.
TEST_F(ZorvTimeUtilTest, PrevAndFutureSplitAtTheParsedSecond) {
  const std::int64_t at = ZorvTimeUtil::ConvertStringToDate("2021-3-5 4:00:00");
  EXPECT_EQ(at, ZorvTimeUtil::GetUnixTime(DateTime::FromParts(2021, 3, 5, 4)));
  EXPECT_TRUE(ZorvTimeUtil::IsPrevDateTime("2021-3-5 4:00:00", at));
  EXPECT_FALSE(ZorvTimeUtil::IsPrevDateTime("2021-3-5 4:00:00", at - 1));
  EXPECT_TRUE(ZorvTimeUtil::IsFutureDateTime("2021-3-5 4:00:00", at - 1));
  EXPECT_FALSE(ZorvTimeUtil::IsFutureDateTime("2021-3-5 4:00:00", at));
  // A term accepts "none" as an open end, but the bare conversion has no number to give for it and
  // throws.
  EXPECT_THROW(ZorvTimeUtil::ConvertStringToDate("none"), std::invalid_argument);
}

TEST_F(ZorvTimeUtilTest, DisplayTexts) {
  struct Case {
    std::int64_t seconds;
    const char* text;
  };
  // The texts fit a minute being added before the split, with leftover seconds dropped. 3599
  // becomes 3659, which is 1 hour 0 minutes; 86339 becomes 86399 and stays at 23 hours 59 minutes,
  // while one second more rolls over into a full day.
  const Case japanese[] = {
      {0, "0日0時間1分"},          {3599, "0日1時間0分"},
      {25 * 3600, "1日1時間1分"},  {86400 - 61, "0日23時間59分"},
      {86400 - 60, "1日0時間0分"}, {10 * 86400 + 59, "10日0時間1分"},
  };
  for (const auto& c : japanese) {
    EXPECT_EQ(ZorvTimeUtil::GetTimeStrWithJapnanese(c.seconds), c.text) << c.seconds;
  }
  // The 59 seconds are cut off, not rounded up to 09:06.
  const auto march2 = ZorvTimeUtil::GetUnixTime(DateTime::FromParts(2021, 3, 2, 9, 5, 59));
  EXPECT_EQ(ZorvTimeUtil::GetTimeStrWithoutSeconds(march2), "03/02 09:05");
}

TEST_F(ZorvTimeUtilTest, NowIsTheDeviceClockPlusServerAndManualDifferences) {
  // The 999 milliseconds must not push the result into the next second.
  const DateTime device = DateTime::FromParts(2022, 6, 1, 12, 0, 0, 999);
  SetDeviceTime(device);
  const std::int64_t deviceSeconds = ZorvTimeUtil::GetUnixTime(device);
  EXPECT_EQ(ZorvTimeUtil::GetNow(), deviceSeconds);

  ZorvTimeUtil::SetDiffTimeFromServer(100);
  EXPECT_EQ(ZorvTimeUtil::GetNow(), deviceSeconds + 100);

  DebugService::SetManualDiffTime(86400);
  EXPECT_EQ(ZorvTimeUtil::GetNow(), deviceSeconds + 100) << "the offset counts only while switched on";
  DebugService::SetManualDateTime(true);
  EXPECT_EQ(ZorvTimeUtil::GetNow(), deviceSeconds + 100 + 86400);
  EXPECT_TRUE(engine::SaveFile::Load(engine::Application::persistentDataPath() / "SaveFile.json"))
      << "the switches are kept in the save file";

  // 100 - 40 = 60: the manual day stays out of this difference even while it is switched on, and
  // the new sum is written to the save file at once.
  ZorvTimeUtil::AddDiffTimeFromServer(-40);
  EXPECT_EQ(ZorvTimeUtil::DiffTimeFromServer, 60);
  EXPECT_EQ(engine::SaveFile::GetInt64("SaveFile.json", "DebugTimeDiff", 0), 60);
}

// Weekdays count from Sunday as 0. Monday at 3:59:59 still belongs to Sunday, with the next change
// one second away; at 4:00:00 the weekday becomes 1 and the next change moves to Tuesday. The
// other rows cross a year end and a leap day, 29 February 2024, a Thursday.
TEST_F(ZorvTimeUtilTest, GameDayChangesAtFourInTheMorning) {
  struct Case {
    DateTime now;
    DateTime nextDay;
    int week;
  };
  // 2024-01-01 is a Monday.
  const Case cases[] = {
      {DateTime::FromParts(2024, 1, 1, 3, 59, 59), DateTime::FromParts(2024, 1, 1, 4), 0},
      {DateTime::FromParts(2024, 1, 1, 4, 0, 0), DateTime::FromParts(2024, 1, 2, 4), 1},
      {DateTime::FromParts(2024, 1, 1, 23, 59, 59), DateTime::FromParts(2024, 1, 2, 4), 1},
      {DateTime::FromParts(2024, 1, 1, 2, 0, 0), DateTime::FromParts(2024, 1, 1, 4), 0},
      {DateTime::FromParts(2023, 12, 31, 23, 0, 0), DateTime::FromParts(2024, 1, 1, 4), 0},
      {DateTime::FromParts(2024, 2, 29, 4, 0, 1), DateTime::FromParts(2024, 3, 1, 4), 4},
  };
  for (const auto& c : cases) {
    SetDeviceTime(c.now);
    EXPECT_EQ(ZorvUtil::GetNextDate(), ZorvTimeUtil::GetUnixTime(c.nextDay)) << c.now.Format("yyyy-M-d H:mm:ss");
    EXPECT_EQ(ZorvTimeUtil::GetNowWeek(), c.week) << c.now.Format("yyyy-M-d H:mm:ss");
  }
  // Unlike the weekday, the day number turns at midnight: 49 hours after the epoch make 2 whole
  // days, where a shift of four hours would leave 1.
  SetDeviceTime(DateTime::FromParts(1970, 1, 3, 1));
  EXPECT_EQ(ZorvTimeUtil::GetNowDay(), 2);
}

TEST_F(ZorvTimeUtilTest, TimeStampUrlAppendsToAnExistingQuery) {
  SetDeviceTime(ZorvTimeUtil::GetDateTime(1234));
  struct Case {
    const char* url;
    const char* stamped;
  };
  // A question mark already in the address decides between "&" and "?"; an empty address still
  // gets its stamp.
  for (const auto& c : {Case{"https://example.test/m?env=dev", "https://example.test/m?env=dev&t=1234"},
                        Case{"https://example.test/m", "https://example.test/m?t=1234"}, Case{"", "?t=1234"}}) {
    EXPECT_EQ(ZorvUtil::GetTimeStampUrl(c.url), c.stamped);
  }
}
