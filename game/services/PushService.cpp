#include "game/services/PushService.h"

#include "game/core/GD.h"
#include "game/core/Service.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/services/PlayerService.h"
#include "game/services/platform/LocalNotifications.h"
#include "game/util/ZorvTimeUtil.h"

void PushService::SetSubscribe(bool IsSubscribe) {
  Service::Player()->SetNoti(IsSubscribe);
  RegisterChannel(ChannelId, ChannelTitle, ChannelDesc);
}

void PushService::RegisterChannel(const std::string& channel, const std::string& title,
                                  const std::string& description) {
  LocalNotifications::Get().RegisterNotificationChannel(NotificationChannel{channel, title, description, 4});
}

void PushService::SetLocalPush() {
  if (!GD::M()->PlayerEntity.Value().EnableNoti) return;
  for (const auto& push : GD::M()->PushList) AddSchedule(push.Title, push.Desc, 1, push.Time, ChannelId);
}

void PushService::AddSchedule(const std::string& title, const std::string& message, int badgeCount, int elapsedTime,
                              const std::string& channel) {
  SetAndroidNotification(title, message, badgeCount, elapsedTime, channel);
}

void PushService::SetAndroidNotification(const std::string& title, const std::string& message, int badgeCount,
                                         int elapsedTime, const std::string& cannelId) {
  LocalNotification notification;
  notification.Title = title;
  notification.Text = message;
  notification.SmallIcon = "icon_small";
  notification.FireTime = ZorvTimeUtil::DeviceLocalNow().AddSeconds(elapsedTime);
  notification.Number = badgeCount;
  LocalNotifications::Get().SendNotification(notification, cannelId);
}

void PushService::DeleteLocalPush() {
  LocalNotifications::Get().CancelAllScheduledNotifications();
  LocalNotifications::Get().CancelAllDisplayedNotifications();
}

bool PushService::IsPushOnAppealed() const { return GD::M()->PlayerEntity.Value().IsPushOnAppealed; }

void PushService::SetIsPushOnAppealed(bool appealed) {
  GD::M()->PlayerEntity.Value().IsPushOnAppealed = appealed;
  GD::M()->SavePlayerEntity();
}
