#pragma once

#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/services/platform/ILocalNotifications.h"

// Local notifications kept in memory. A notification on a channel that was never registered is
// kept, with a warning (once per channel): a phone would not show it.
class MemoryLocalNotifications : public ILocalNotifications {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  // The clock decides which notifications count as displayed; the system clock by default.
  explicit MemoryLocalNotifications(Clock clock = nullptr);

  void RegisterChannel(const NotificationChannel& channel) override;
  int SendNotification(const LocalNotification& notification, const std::string& channelId) override;
  void CancelAllScheduledNotifications() override;
  void CancelAllDisplayedNotifications() override;
  std::vector<NotificationChannel> Channels() const override { return channels_; }
  std::vector<ScheduledNotification> Notifications() const override { return notifications_; }

 protected:
  // Runs after every change (the file-backed kind writes itself here).
  virtual void Changed() {}
  void Restore(std::vector<NotificationChannel> channels, std::vector<ScheduledNotification> notifications);

 private:
  std::chrono::system_clock::time_point Now() const;

  Clock clock_;
  std::vector<NotificationChannel> channels_;
  std::vector<ScheduledNotification> notifications_;
  std::set<std::string> warnedChannels_;
  int nextId_ = 1;
};
