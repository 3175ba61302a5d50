#include "game/sdk/CoreManager.h"

#include "game/sdk/CoreAndroid.h"

namespace Nalvex {

namespace {
// The device part is made by class name when the manager is first used.
const bool kPlatformRegistered = (CoreAndroid::Register(), true);
}  // namespace

std::string CoreManager::GetChannel() { return mInterface ? mInterface->GetChannel() : std::string(); }

void CoreManager::OpenPrivacyPolicy() {
  if (mInterface) mInterface->OpenPrivacyPolicy();
}

void CoreManager::OpenUserAgreementByWeb() {
  if (mInterface) mInterface->OpenUserAgreementByWeb();
}

bool CoreManager::IsSupportExit() { return mInterface && mInterface->IsSupportExit(); }

void CoreManager::OpenExitGame() {
  if (mInterface) mInterface->OpenExitGame();
}

void CoreManager::OpenMoreGame() {
  if (mInterface) mInterface->OpenMoreGame();
}

}  // namespace Nalvex
