/*
 * Tests the local notifications tied to the app going to the background and coming back. An
 * in-memory backend is installed in place of the platform's, and two rows with known delays
 * replace the push list. The tests then drive the game manager's pause callback and look at what
 * the backend holds. A subscription decides whether anything is scheduled, while cancelling
 * happens with or without one.
 */
#include "game/data/entity/PushEntity.h"
#include "game/services/PushService.h"

#include <chrono>

#include <gtest/gtest.h>

#include "game/core/GM.h"
#include "game/services/PlayerService.h"
#include "game/services/platform/LocalNotifications.h"
#include "game/services/platform/MemoryLocalNotifications.h"
#include "tests/support/BootedGame.h"
#include "tests/support/LogCapture.h"

namespace {

PushEntity MakePush(int32_t id, int32_t seconds) {
  PushEntity push;
  push.Id = 900 + id;  // ids the catalogue has no translation for: the rows show their own texts
  push.Time = seconds;
  push.Title = "Title " + std::to_string(id);
  push.Desc = "Text " + std::to_string(id);
  return push;
}

class PushServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    notifications = std::make_shared<MemoryLocalNotifications>();
    // The game member has booted by now, so the backend and the push rows set here replace
    // whatever the boot left behind.
    LocalNotifications::Install(notifications);
    BootedGame::Model().PushList = {MakePush(1, 3600), MakePush(2, 86400)};
  }
  // The backend is installed statically, so it is taken out again to keep it from reaching the
  // next test.
  void TearDown() override { LocalNotifications::Install(nullptr); }

  LogCapture log;
  BootedGame game;
  std::shared_ptr<MemoryLocalNotifications> notifications;
};

}  // namespace

TEST_F(PushServiceTest, GoingToTheBackgroundSchedulesOneNotificationPerRowWhenSubscribed) {
  Service::Push()->SetSubscribe(true);
  EXPECT_TRUE(game.SavedRecord().EnableNoti);
  ASSERT_EQ(notifications->Channels().size(), 1u);
  EXPECT_EQ(notifications->Channels()[0].id, "ear");
  EXPECT_EQ(notifications->Channels()[0].name, "Plimbo Yard");
  EXPECT_EQ(notifications->Channels()[0].importance, 4);

  // The fire time is the moment of scheduling plus the delay. That moment is unknown but lies
  // between the two clock readings, so each fire time is checked against both readings plus 3600
  // or 86400 seconds.
  const auto before = std::chrono::system_clock::now();
  GM::I()->OnApplicationPause(true);
  const auto after = std::chrono::system_clock::now();
  const auto scheduled = notifications->Notifications();
  // An assert rather than an expect, because the loop below indexes both entries.
  ASSERT_EQ(scheduled.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const auto delay = std::chrono::seconds(i == 0 ? 3600 : 86400);
    EXPECT_EQ(scheduled[i].channelId, "ear");
    EXPECT_EQ(scheduled[i].notification.number, 1);
    EXPECT_EQ(scheduled[i].notification.smallIcon, "icon_small");
    EXPECT_GE(scheduled[i].notification.fireTime, before + delay);
    EXPECT_LE(scheduled[i].notification.fireTime, after + delay);
  }
  EXPECT_EQ(scheduled[1].notification.title, "Title 2");

  GM::I()->OnApplicationPause(false);
  EXPECT_TRUE(notifications->Notifications().empty()) << "coming back cancels them all";
}

TEST_F(PushServiceTest, WithoutASubscriptionNothingIsScheduledButPendingOnesAreCancelled) {
  ASSERT_FALSE(Service::Player()->Noti());
  // Scheduled directly, past the subscription check, to stand for a notification left from an
  // earlier run.
  Service::Push()->SetAndroidNotification("left over", "from before", 1, 600, "ear");
  GM::I()->OnApplicationPause(true);
  EXPECT_TRUE(notifications->Notifications().empty());
}

TEST_F(PushServiceTest, TheAppealFlagIsSavedAtOnce) {
  Service::Push()->SetIsPushOnAppealed(true);
  EXPECT_TRUE(Service::Push()->IsPushOnAppealed());
  EXPECT_TRUE(game.SavedRecord().IsPushOnAppealed);
}
