/*
 * Resolves each service accessor to the object in use at the moment of the call. An entry in the
 * service registry wins; otherwise the game manager's own field is read. Nothing is kept between
 * calls, so a service the manager replaces while building its caches is picked up by the next
 * call.
 */
#include "game/core/Service.h"

#include <memory>

#include "game/boot/ZorvGameManager.h"
#include "game/core/GM.h"
#include "game/core/ServiceRegistry.h"

namespace {

template <class Held>
Checked<Held> Current(std::unique_ptr<Held> ZorvGameManager::*field, const char* accessor) {
  // An entry here settles the call without asking the manager, so the service resolves even when
  // no manager exists.
  if (ServiceRegistry::Has<Held>()) return {ServiceRegistry::Get<Held>(), accessor, ServiceRegistry::kNoneEntered};
  // Taken with get(), since reaching through an empty GM::I() would throw and name GM::I() instead
  // of this accessor.
  ZorvGameManager* manager = GM::I().get();
  if (manager == nullptr) return {nullptr, accessor, "with no game manager in the loaded scenes"};
  // Null until CreateFirstServices or CreateCachedServices has filled the field.
  return {(manager->*field).get(), accessor, "before the game manager created it"};
}

}  // namespace

Checked<ParameterService> Service::Param() { return Current(&ZorvGameManager::ParameterService, "Service::Param()"); }
Checked<WordService> Service::Word() { return Current(&ZorvGameManager::WordService, "Service::Word()"); }
Checked<VersionService> Service::Version() { return Current(&ZorvGameManager::VersionService, "Service::Version()"); }
Checked<PlayerService> Service::Player() { return Current(&ZorvGameManager::PlayerService, "Service::Player()"); }
Checked<AdService> Service::Ad() { return Current(&ZorvGameManager::AdService, "Service::Ad()"); }
Checked<AnalyticsService> Service::Analytics() {
  return Current(&ZorvGameManager::AnalyticsService, "Service::Analytics()");
}
Checked<ReviewService> Service::Review() { return Current(&ZorvGameManager::ReviewService, "Service::Review()"); }
Checked<PushService> Service::Push() { return Current(&ZorvGameManager::PushService, "Service::Push()"); }
Checked<SkinService> Service::Skin() { return Current(&ZorvGameManager::SkinService, "Service::Skin()"); }
Checked<StageService> Service::Stage() { return Current(&ZorvGameManager::StageService, "Service::Stage()"); }
Checked<GDPRService> Service::GDPR() { return Current(&ZorvGameManager::GDPRService, "Service::GDPR()"); }
Checked<PlayerClearStageService> Service::PlayerClearStage() {
  return Current(&ZorvGameManager::PlayerClearStageService, "Service::PlayerClearStage()");
}
