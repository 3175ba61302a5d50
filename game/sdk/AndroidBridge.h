#pragma once

#include <memory>
#include <string>
#include <utility>
#include <variant>

#include "game/core/SingletonCreator.h"
#include "game/sdk/NativeObject.h"
#include "game/sdk/NativeValue.h"

namespace Nalvex {

// The game's one door to the publisher's device side. Calls go by method name to the static
// methods of the device's bridge class; when that class is missing, to the current activity.
// A call the device side refuses is logged and answers the default (false, "").
//
//   AndroidBridge::Instance().Call("openAd", {std::string("double_mfzs")});
//   bool ready = AndroidBridge::Instance().Call<bool>("isAdReady", {std::string("double_mfzs")});
class AndroidBridge {
 public:
  static constexpr const char* kClassName = "com.trevok.game.AndroidBridge";

  // Created, and bound to the device side, on first use; a non-null registry entry answers instead.
  static AndroidBridge& Instance();
  // Drops the instance; the next Instance() binds anew (after the device side changed).
  static void Release();

  void Call(const std::string& method, const NativeArgs& args = {});
  template <class R>
  R Call(const std::string& method, const NativeArgs& args = {}) {
    const NativeValue result = Invoke(method, args);
    if (const R* value = std::get_if<R>(&result)) return *value;
    if (!std::holds_alternative<std::monostate>(result)) LogWrongResult(method);
    return R{};
  }

  bool HasBridgeClass() const { return static_cast<bool>(bridgeClass_); }

 private:
  friend class SingletonCreator;
  AndroidBridge() = default;
  void OnSingletonInit();

  NativeValue Invoke(const std::string& method, const NativeArgs& args);
  static void LogWrongResult(const std::string& method);

  std::shared_ptr<NativeObject> bridgeClass_;
  std::shared_ptr<NativeObject> currentActivity_;
};

}  // namespace Nalvex
