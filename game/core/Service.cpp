/*
 * Each accessor names one field of the game manager, and a shared helper looks the manager up
 * again on every call and returns what that field holds at that moment. Nothing is stored here, so
 * a replaced service is seen by the next call.
 */
#include "game/core/Service.h"

#include "game/core/GM.h"
#include "game/core/ZorvGameManager.h"

namespace {

// `Field` is deduced as the unique_ptr type of the member. The caller gets a plain pointer that
// the manager still owns, and an empty unique_ptr gives null just as a missing manager does.
template <class Field>
auto* Held(Field ZorvGameManager::*field) {
  ZorvGameManager* manager = GM::I();
  return manager ? (manager->*field).get() : nullptr;
}

}  // namespace

ParameterService* Service::Param() { return Held(&ZorvGameManager::ParameterService); }
WordService* Service::Word() { return Held(&ZorvGameManager::WordService); }
VersionService* Service::Version() { return Held(&ZorvGameManager::VersionService); }
PlayerService* Service::Player() { return Held(&ZorvGameManager::PlayerService); }
AdService* Service::Ad() { return Held(&ZorvGameManager::AdService); }
AnalyticsService* Service::Analytics() { return Held(&ZorvGameManager::AnalyticsService); }
ReviewService* Service::Review() { return Held(&ZorvGameManager::ReviewService); }
PushService* Service::Push() { return Held(&ZorvGameManager::PushService); }
SkinService* Service::Skin() { return Held(&ZorvGameManager::SkinService); }
StageService* Service::Stage() { return Held(&ZorvGameManager::StageService); }
GDPRService* Service::GDPR() { return Held(&ZorvGameManager::GDPRService); }
PlayerClearStageService* Service::PlayerClearStage() {
  return Held(&ZorvGameManager::PlayerClearStageService);
}
