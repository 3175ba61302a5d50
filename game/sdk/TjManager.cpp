#include "game/sdk/TjManager.h"

#include "game/sdk/TjAndroid.h"

namespace Nalvex {

namespace {
// The device part is made by class name when the manager is first used.
const bool kPlatformRegistered = (TjAndroid::Register(), true);
}  // namespace

void TjManager::TJCustomEvent(const std::string& eventId) {
  if (mInterface) mInterface->TJCustomEvent(eventId);
}

void TjManager::TJCustomEvent(const std::string& eventId, const NativeMap& attributes) {
  if (mInterface) mInterface->TJCustomEvent(eventId, attributes);
}

void TjManager::StartLevel(const std::string& level) {
  if (mInterface) mInterface->StartLevel(level);
}

void TjManager::FinishLevel(const std::string& level, const std::string& score) {
  if (mInterface) mInterface->FinishLevel(level, score);
}

void TjManager::FailLevel(const std::string& level, const std::string& score) {
  if (mInterface) mInterface->FailLevel(level, score);
}

}  // namespace Nalvex
