#include "game/services/platform/LocalNotifications.h"

namespace {

class NoLocalNotifications final : public ILocalNotifications {
 public:
  void RegisterNotificationChannel(const NotificationChannel&) override {}
  void SendNotification(const LocalNotification&, const std::string&) override {}
  void CancelAllScheduledNotifications() override {}
  void CancelAllDisplayedNotifications() override {}
};

std::unique_ptr<ILocalNotifications>& Installed() {
  static std::unique_ptr<ILocalNotifications> backend = std::make_unique<NoLocalNotifications>();
  return backend;
}

}  // namespace

ILocalNotifications& LocalNotifications::Get() { return *Installed(); }

void LocalNotifications::Set(std::unique_ptr<ILocalNotifications> backend) {
  Installed() = backend ? std::move(backend) : std::make_unique<NoLocalNotifications>();
}
