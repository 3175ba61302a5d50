#pragma once

#include <memory>

#include "game/services/platform/ILocalNotifications.h"

// Holds the local-notification back-end of this run. The platform layer installs one at
// start; tests install a recording one.
class LocalNotifications {
 public:
  static ILocalNotifications& Get();
  // Nothing puts back the back-end that schedules nothing.
  static void Set(std::unique_ptr<ILocalNotifications> backend);
};
