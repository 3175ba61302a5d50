#pragma once

#include <memory>

#include "game/services/platform/ILocalNotifications.h"

// The local notifications of this process: in memory until the desktop front-end installs the
// ones kept in a file. Main thread only.
class LocalNotifications {
 public:
  static ILocalNotifications& Current();
  // Null installs fresh in-memory ones.
  static void Install(std::shared_ptr<ILocalNotifications> notifications);
};
