#pragma once

#include <string>

// Schedules the local notifications of the push master when the game goes to the background
// and cancels them all when it comes back.
// Owned by the game manager; reached through Service::Push() at the point of use.
class PushService {
 public:
  static constexpr const char* ChannelId = "ear";
  static constexpr const char* ChannelTitle = "Plimbo Yard";
  static constexpr const char* ChannelDesc = "Plimbo Yard";

  // Stores the subscription and registers the game's channel.
  void SetSubscribe(bool IsSubscribe);
  void RegisterChannel(const std::string& channel, const std::string& title, const std::string& description);
  // With notifications subscribed, one notification per push row, in table order.
  void SetLocalPush();
  void AddSchedule(const std::string& title, const std::string& message, int badgeCount, int elapsedTime,
                   const std::string& channel);
  // Fires `elapsedTime` seconds after now on the device's local clock.
  void SetAndroidNotification(const std::string& title, const std::string& message, int badgeCount, int elapsedTime,
                              const std::string& cannelId);
  // Cancels the scheduled notifications, then the displayed ones.
  void DeleteLocalPush();

  bool IsPushOnAppealed() const;
  // Saves the player record.
  void SetIsPushOnAppealed(bool appealed);
  void PermitPush() {}
};
