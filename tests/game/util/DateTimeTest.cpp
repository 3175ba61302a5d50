/*
 * Tests strict parsing of date text, formatting, calendar fields and time arithmetic, with values
 * chosen at the edges of months, years and the epoch.
 */
#include "game/util/DateTime.h"

#include <gtest/gtest.h>

// Month, day and hour may have one or two digits, but the year needs four and minutes and seconds
// two. Ranges and leap years count as well: February 29 passes in 2024 and fails in 2023. A
// trailing space is enough to reject the text.
TEST(DateTimeTest, ParseExactReadsMasterDatesAndRejectsAnythingElse) {
  struct Case {
    const char* text;
    bool ok;
  };
  const Case cases[] = {
      {"2021-3-5 4:00:00", true},
      {"2021-03-05 04:00:00", true},
      {"2024-2-29 23:59:59", true},
      {"2023-2-29 0:00:00", false},
      {"2021-13-1 0:00:00", false},
      {"2021-3-5 24:00:00", false},
      {"2021-3-5 4:0:00", false},
      {"2021-3-5 4:00:00 ", false},
      {"21-3-5 4:00:00", false},
      {"2021/3/5 4:00:00", false},
      {"", false},
      {"none", false},
      {"2021-3-5 4:00:60", false},
      {"2021-123-5 4:00:00", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DateTime::ParseExact(c.text, "yyyy-M-d H:mm:ss").has_value(), c.ok) << c.text;
  }
  const auto parsed = DateTime::ParseExact("2021-3-5 4:07:09", "yyyy-M-d H:mm:ss");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(*parsed, DateTime::FromParts(2021, 3, 5, 4, 7, 9));
}

TEST(DateTimeTest, CalendarFieldsAndArithmeticHoldAcrossMonthYearAndEpochBoundaries) {
  const DateTime t = DateTime::FromParts(2020, 12, 31, 23, 59, 59, 500);
  // 500 ms plus 500 ms makes a full second, which carries through every field up to the year.
  const DateTime next = t.AddMilliseconds(500);
  EXPECT_EQ(next, DateTime::FromParts(2021, 1, 1));
  EXPECT_EQ(next.Format("yyyy-M-d H:mm:ss"), "2021-1-1 0:00:00");
  EXPECT_EQ(t.Format("MM/dd HH:mm"), "12/31 23:59");

  // A default DateTime is the epoch, so one second earlier is 23:59:59 on the previous day.
  // Division that rounds towards zero would give the wrong day here.
  const DateTime beforeEpoch = DateTime{}.AddSeconds(-1);
  EXPECT_EQ(beforeEpoch.Year(), 1969);
  EXPECT_EQ(beforeEpoch.Hour(), 23);
  EXPECT_EQ(beforeEpoch.Second(), 59);
  EXPECT_EQ(beforeEpoch.Date(), DateTime::FromParts(1969, 12, 31));

  EXPECT_EQ(DateTime{}.DayOfWeek(), 4);  // 1970-01-01 was a Thursday
  EXPECT_EQ(DateTime::FromParts(2024, 1, 1).DayOfWeek(), 1);
  EXPECT_DOUBLE_EQ(next.SecondsSince(t), 0.5);
}
