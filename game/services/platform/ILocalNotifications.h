#pragma once

#include <chrono>
#include <string>
#include <vector>

// A channel notifications are posted on; importance 4 is "high".
struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;
};

// One notification to show at fireTime (the device's clock).
struct LocalNotification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::chrono::system_clock::time_point fireTime;
  int number = 0;  // the badge number
};

struct ScheduledNotification {
  int id = 0;
  std::string channelId;
  LocalNotification notification;
};

// The device's local notifications: channels, notifications scheduled for later, and cancelling.
class ILocalNotifications {
 public:
  virtual ~ILocalNotifications() = default;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Returns the new notification's id.
  virtual int SendNotification(const LocalNotification& notification, const std::string& channelId) = 0;
  // Those whose time has not come yet.
  virtual void CancelAllScheduledNotifications() = 0;
  // Those whose time has come (shown on the device).
  virtual void CancelAllDisplayedNotifications() = 0;
  virtual std::vector<NotificationChannel> Channels() const = 0;
  // Every notification not cancelled, scheduled or displayed, in the order they were sent.
  virtual std::vector<ScheduledNotification> Notifications() const = 0;
};
