#pragma once

#include <string>

#include "game/util/DateTime.h"

// A notification channel, as the notification centre of the device shows it.
struct NotificationChannel {
  std::string Id;
  std::string Name;
  std::string Description;
  int Importance = 4;  // 4: high
};

// One scheduled notification. The fire time is a reading of the device's local clock.
struct LocalNotification {
  std::string Title;
  std::string Text;
  std::string SmallIcon;
  DateTime FireTime;
  int Number = 0;  // the badge number
};

// The device's local notifications. A platform installs its own back-end through
// LocalNotifications::Set; until one is installed, nothing is scheduled.
class ILocalNotifications {
 public:
  virtual ~ILocalNotifications() = default;
  virtual void RegisterNotificationChannel(const NotificationChannel& channel) = 0;
  virtual void SendNotification(const LocalNotification& notification, const std::string& channelId) = 0;
  virtual void CancelAllScheduledNotifications() = 0;
  virtual void CancelAllDisplayedNotifications() = 0;
};
