/*
 * Turns each statistics call into a bridge call by method name, keeping no state of its own.
 */
#include "game/sdk/TjAndroid.h"

#include <memory>

#include "game/core/SingletonInterfaceExtend.h"
#include "game/sdk/AndroidBridge.h"

namespace Nalvex {

// Has to run before TjManager is first used, because the manager makes its device part by this
// class name.
void TjAndroid::Register() {
  SingletonInterfaceExtend::Register<ITjInterface>(kClassName, [] { return std::make_shared<TjAndroid>(); });
}

void TjAndroid::TJCustomEvent(const std::string& eventId) {
  AndroidBridge::Instance().Call("TJCustomEvent", {eventId});
}

void TjAndroid::TJCustomEvent(const std::string& eventId, const NativeMap& attributes) {
  // Both forms share one device method name; the argument list, a string alone or a string and a
  // map, tells them apart.
  AndroidBridge::Instance().Call("TJCustomEvent", {eventId, attributes});
}

void TjAndroid::StartLevel(const std::string& level) { AndroidBridge::Instance().Call("startLevel", {level}); }

void TjAndroid::FinishLevel(const std::string& level, const std::string& score) {
  AndroidBridge::Instance().Call("finishLevel", {level, score});
}

void TjAndroid::FailLevel(const std::string& level, const std::string& score) {
  AndroidBridge::Instance().Call("failLevel", {level, score});
}

}  // namespace Nalvex
