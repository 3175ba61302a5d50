#pragma once

// The game's local notifications.
// Owned by the game manager; reached through Service:: at the point of use.
class PushService {
 public:
  PushService() = default;

  // Cancels the scheduled local notifications.
  void DeleteLocalPush();
  // Schedules the local notifications from the push master.
  void SetLocalPush();
};
