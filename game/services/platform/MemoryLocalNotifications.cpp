/*
 * Keeps channels and notifications in two lists and calls the Changed hook once each public
 * mutation is complete, so an override sees the new state. No timer moves a notification from
 * scheduled to displayed: comparing its fireTime with Now at the moment of cancelling decides
 * which it is.
 */
#include "game/services/platform/MemoryLocalNotifications.h"

#include <algorithm>
#include <utility>

#include "engine/platform/Log.h"

MemoryLocalNotifications::MemoryLocalNotifications(Clock clock) : clock_(std::move(clock)) {}

std::chrono::system_clock::time_point MemoryLocalNotifications::Now() const {
  return clock_ ? clock_() : std::chrono::system_clock::now();
}

void MemoryLocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  const auto same = std::find_if(channels_.begin(), channels_.end(),
                                 [&channel](const NotificationChannel& c) { return c.id == channel.id; });
  // Registering an id again replaces that channel in place, keeping its position and avoiding
  // duplicates.
  if (same != channels_.end()) {
    *same = channel;
  } else {
    channels_.push_back(channel);
  }
  Changed();
}

int MemoryLocalNotifications::SendNotification(const LocalNotification& notification, const std::string& channelId) {
  const bool known = std::any_of(channels_.begin(), channels_.end(),
                                 [&channelId](const NotificationChannel& c) { return c.id == channelId; });
  // insert reports true only for a new id, which limits the warning to one per channel.
  if (!known && warnedChannels_.insert(channelId).second) {
    engine::Log::Warning("Local notification on the unregistered channel '" + channelId +
                         "': a device would not show it");
  }
  const int id = nextId_++;
  notifications_.push_back({id, channelId, notification});
  Changed();
  return id;
}

void MemoryLocalNotifications::CancelAllScheduledNotifications() {
  const auto now = Now();
  // A fireTime equal to now counts as displayed, so the two cancel methods split the list with no
  // overlap or gap.
  std::erase_if(notifications_, [now](const ScheduledNotification& n) { return n.notification.fireTime > now; });
  Changed();
}

void MemoryLocalNotifications::CancelAllDisplayedNotifications() {
  const auto now = Now();
  std::erase_if(notifications_, [now](const ScheduledNotification& n) { return n.notification.fireTime <= now; });
  Changed();
}

void MemoryLocalNotifications::Restore(std::vector<NotificationChannel> channels,
                                       std::vector<ScheduledNotification> notifications) {
  channels_ = std::move(channels);
  notifications_ = std::move(notifications);
  // Moves the counter past every restored id so new ones stay unique: with ids 3 and 7 the next is
  // 8.
  for (const auto& n : notifications_) nextId_ = std::max(nextId_, n.id + 1);
}
