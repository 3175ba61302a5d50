/*
 * Holds the process's one notification service in a function-local static. Install may destroy the
 * previous object, so call Current again rather than keeping its reference across an Install.
 */
#include "game/services/platform/LocalNotifications.h"

#include <utility>

#include "game/services/platform/MemoryLocalNotifications.h"

namespace {
std::shared_ptr<ILocalNotifications>& Slot() {
  static std::shared_ptr<ILocalNotifications> notifications = std::make_shared<MemoryLocalNotifications>();
  return notifications;
}
}  // namespace

ILocalNotifications& LocalNotifications::Current() { return *Slot(); }

void LocalNotifications::Install(std::shared_ptr<ILocalNotifications> notifications) {
  Slot() = notifications ? std::move(notifications) : std::make_shared<MemoryLocalNotifications>();
}
