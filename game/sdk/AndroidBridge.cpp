/*
 * Sends calls by method name to a device object and turns its refusals into logged errors with an
 * empty result. Instance binds the bridge class and the current activity once, on creation; Invoke
 * then picks between them on each call.
 */
#include "game/sdk/AndroidBridge.h"

#include "engine/platform/Log.h"
#include "game/core/ServiceRegistry.h"
#include "game/sdk/NativeEnvironment.h"
#include "game/util/ZorvDebug.h"

namespace Nalvex {

namespace {
// A local static is built on first use, so Instance also works during the start-up of other static
// objects.
std::unique_ptr<AndroidBridge>& Slot() {
  static std::unique_ptr<AndroidBridge> bridge;
  return bridge;
}
}  // namespace

AndroidBridge& AndroidBridge::Instance() {
  if (AndroidBridge* entered = ServiceRegistry::Get<AndroidBridge>()) return *entered;
  if (!Slot()) Slot() = SingletonCreator::CreateSingleton<AndroidBridge>();
  return *Slot();
}

void AndroidBridge::Release() { Slot().reset(); }

// A failed lookup is only logged; with neither object found, the bridge still exists and Invoke
// returns an empty value.
void AndroidBridge::OnSingletonInit() {
  bridgeClass_ = NativeEnvironment::FindClass(kClassName);
  if (!bridgeClass_) {
    engine::Log::Warning(std::string("AndroidBridge:OnsingletonInit can't find '") + kClassName + "'");
  }
  currentActivity_ = NativeEnvironment::CurrentActivity();
  if (!currentActivity_) ZorvDebug::LogError("AndroidManger curActivity is null !");
}

void AndroidBridge::Call(const std::string& method, const NativeArgs& args) { Invoke(method, args); }

NativeValue AndroidBridge::Invoke(const std::string& method, const NativeArgs& args) {
  NativeObject* target = bridgeClass_ ? bridgeClass_.get() : currentActivity_.get();
  if (!target) return {};
  // Only NativeMethodError is caught; other exceptions reach the caller.
  try {
    return target->Call(method, args);
  } catch (const NativeMethodError& error) {
    ZorvDebug::LogError("AndroidBridge " + method + ": " + error.what());
  }
  return {};
}

void AndroidBridge::LogWrongResult(const std::string& method) {
  ZorvDebug::LogError("AndroidBridge " + method + ": the device answered a value of another type");
}

}  // namespace Nalvex
