/*
 * Turns the rows of the push table into local notifications and passes them to the platform's
 * notification object. SetLocalPush goes through AddSchedule to SetAndroidNotification, which
 * builds and sends each one. The sends name the channel that SetSubscribe registers, so the id
 * must stay the same in both places. Scheduling cancels nothing; clearing earlier notifications is
 * left to DeleteLocalPush.
 */
#include "game/services/PushService.h"
#include "game/core/MasterText.h"
#include "game/data/entity/PushEntity.h"

#include <chrono>

#include "game/core/GD.h"
#include "game/core/Service.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/services/PlayerService.h"
#include "game/services/platform/LocalNotifications.h"

void PushService::SetSubscribe(bool IsSubscribe) {
  Service::Player()->SetNoti(IsSubscribe);
  // The channel is registered whether the player subscribes or unsubscribes; the stored flag alone
  // decides if SetLocalPush schedules anything.
  RegisterChannel(ChannelId, ChannelTitle, ChannelDesc);
}

void PushService::RegisterChannel(const std::string& channel, const std::string& title,
                                  const std::string& description) {
  LocalNotifications::Current().RegisterChannel(NotificationChannel{channel, title, description, 4});
}

void PushService::SetLocalPush() {
  if (!GD::M()->PlayerEntity.Value().EnableNoti) return;
  for (const auto& push : GD::M()->PushList) {
    const std::string id = std::to_string(push.Id);
    // The row id selects the text, and the row's own text is passed along with it. The 1 is the
    // badge number.
    AddSchedule(MasterText::Of("push.title", id, push.Title), MasterText::Of("push.desc", id, push.Desc), 1, push.Time,
                ChannelId);
  }
}

void PushService::AddSchedule(const std::string& title, const std::string& message, int badgeCount, int elapsedTime,
                              const std::string& channel) {
  SetAndroidNotification(title, message, badgeCount, elapsedTime, channel);
}

void PushService::SetAndroidNotification(const std::string& title, const std::string& message, int badgeCount,
                                         int elapsedTime, const std::string& cannelId) {
  LocalNotification notification;
  notification.title = title;
  notification.text = message;
  notification.smallIcon = "icon_small";
  // Each delay counts from the moment of this call, not from the previous row: times of 60 and 120
  // fire about one and two minutes from now.
  notification.fireTime = std::chrono::system_clock::now() + std::chrono::seconds(elapsedTime);
  notification.number = badgeCount;
  LocalNotifications::Current().SendNotification(notification, cannelId);
}

void PushService::DeleteLocalPush() {
  LocalNotifications::Current().CancelAllScheduledNotifications();
  LocalNotifications::Current().CancelAllDisplayedNotifications();
}

bool PushService::IsPushOnAppealed() const { return GD::M()->PlayerEntity.Value().IsPushOnAppealed; }

void PushService::SetIsPushOnAppealed(bool appealed) {
  GD::M()->PlayerEntity.Value().IsPushOnAppealed = appealed;
  GD::M()->SavePlayerEntity();
}
