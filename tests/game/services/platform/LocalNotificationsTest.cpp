/*
 * Tests the notification schedule in its in-memory form and in the form kept in a JSON file. Time
 * comes from a clock that the fixture controls, so moving one variable turns a scheduled
 * notification into a displayed one. The file tests open a second service on the same path to see
 * what survives a start, and feed it damaged files to see them set aside. Warnings and the reasons
 * for a rejected file are checked through the captured log.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "engine/platform/AtomicFile.h"
#include "game/services/platform/JsonFileLocalNotifications.h"
#include "game/services/platform/LocalNotifications.h"
#include "game/services/platform/MemoryLocalNotifications.h"
#include "support/DeepJson.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using std::chrono::hours;
using Clock = std::chrono::system_clock;

// The last value is the notification's number, which the file test expects to read back as 1.
LocalNotification At(Clock::time_point when, const char* title) { return {title, "text", "icon_small", when, 1}; }

class LocalNotificationsTest : public ::testing::Test {
 protected:
  LogCapture log;
  TempDir folder;
  // A fixed instant, 2023-11-14 22:13:20 UTC, so that the date text in the file can be compared
  // literally.
  Clock::time_point now = Clock::time_point(std::chrono::seconds(1'700'000'000));
  // Captures the fixture and reads the current value at each call, so a test can advance time
  // after the service has been constructed.
  MemoryLocalNotifications::Clock clock = [this] { return now; };
};

TEST_F(LocalNotificationsTest, CancellingSplitsWhatIsStillToComeFromWhatIsShown) {
  MemoryLocalNotifications notifications(clock);
  notifications.RegisterChannel({"ear", "Plimbo Yard", "Plimbo Yard", 4});
  notifications.SendNotification(At(now + hours(1), "soon"), "ear");
  notifications.SendNotification(At(now + hours(24), "tomorrow"), "ear");
  // Two hours later the notification due after 1 hour counts as shown, while the one due after 24
  // hours is still to come. Each cancel call must remove only its own kind.
  now += hours(2);
  notifications.CancelAllScheduledNotifications();
  ASSERT_EQ(notifications.Notifications().size(), 1u);
  EXPECT_EQ(notifications.Notifications()[0].notification.title, "soon") << "already shown";
  notifications.CancelAllDisplayedNotifications();
  EXPECT_TRUE(notifications.Notifications().empty());
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 0);
}

// An unknown channel does not lose the notification: both are stored, and the second send on the
// same channel adds no further warning.
TEST_F(LocalNotificationsTest, AnUnregisteredChannelIsKeptButWarnedAboutOnce) {
  MemoryLocalNotifications notifications(clock);
  notifications.SendNotification(At(now + hours(1), "a"), "ear");
  notifications.SendNotification(At(now + hours(2), "b"), "ear");
  EXPECT_EQ(notifications.Notifications().size(), 2u);
  EXPECT_EQ(log.Count("unregistered channel 'ear'"), 1);
}

TEST_F(LocalNotificationsTest, TheDesktopFileHoldsTheScheduleAcrossStarts) {
  const auto path = folder / "notifications.json";
  {
    JsonFileLocalNotifications notifications(path, clock);
    notifications.RegisterChannel({"ear", "Plimbo Yard", "Plimbo Yard", 4});
    // Registering the same id again updates the channel instead of adding another, so one channel
    // with the new description is expected after the restart.
    notifications.RegisterChannel({"ear", "Plimbo Yard", "renamed", 4});
    EXPECT_EQ(notifications.SendNotification(At(now + hours(1), "一小时"), "ear"), 1);
  }
  JsonFileLocalNotifications again(path, clock);
  ASSERT_EQ(again.Channels().size(), 1u);
  EXPECT_EQ(again.Channels()[0].description, "renamed");
  ASSERT_EQ(again.Notifications().size(), 1u);
  const auto& restored = again.Notifications()[0];
  EXPECT_EQ(restored.notification.title, "一小时");
  EXPECT_EQ(restored.notification.fireTime, now + hours(1));
  EXPECT_EQ(restored.notification.number, 1);
  EXPECT_EQ(again.SendNotification(At(now, "next"), "ear"), 2) << "ids go on after the restored ones";
  // One hour after the fixed instant is 23:13:20, written as UTC text with a trailing Z.
  EXPECT_NE(engine::AtomicFile::Read(path)->find("\"fireTime\": \"2023-11-14T23:13:20Z\""), std::string::npos);
}

TEST_F(LocalNotificationsTest, AnUnreadableFileIsKeptAsideAndTheScheduleStartsEmpty) {
  const auto path = folder / "notifications.json";
  // The first body is cut off, the next ones hold numbers that do not fit their fields, and the
  // last two nest arrays too deeply, once under each top-level key.
  const std::string bodies[] = {
      "{\"channels\": [",
      // Numbers no whole-number field can hold: a huge float, a fraction, an integer past int.
      R"({"channels": [{"id": "ear", "name": "n", "description": "d", "importance": 1e300}], "notifications": []})",
      R"({"channels": [], "notifications": [{"id": 1, "channel": "ear", "title": "t", "text": "x",)"
      R"( "smallIcon": "i", "number": 1.5, "fireTimeUnix": 1700003600}]})",
      R"({"channels": [], "notifications": [{"id": 99999999999, "channel": "ear", "title": "t", "text": "x",)"
      R"( "smallIcon": "i", "number": 1, "fireTimeUnix": 1e30}]})",
      R"({"channels": [], "notifications": )" + NestedArrays(kHostileDepth) + "}",
      R"({"channels": )" + NestedArrays(kHostileDepth) + R"(, "notifications": []})",
  };
  for (const auto& body : bodies) {
    // The temporary stream is closed at the end of this statement, so the whole body is on disk
    // before the service reads it.
    std::ofstream(path) << body;
    // Cleared for each body, so the message checked below cannot be left over from an earlier one.
    log.Clear();
    JsonFileLocalNotifications notifications(path, clock);
    EXPECT_TRUE(notifications.Notifications().empty());
    EXPECT_FALSE(std::filesystem::exists(path)) << "the next start does not read it again";
    // The content is kept unchanged under the .corrupt name, and each later body replaces the one
    // set aside before it.
    EXPECT_EQ(engine::AtomicFile::Read(folder / "notifications.json.corrupt"), body);
    EXPECT_TRUE(log.Contains("unreadable"));
  }
  // The log now holds only the messages for the last body, the one with the deep nesting under
  // channels.
  EXPECT_TRUE(log.Contains("nested deeper than 256 levels"));
}

}  // namespace
