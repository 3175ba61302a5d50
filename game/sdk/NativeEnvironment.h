#pragma once

#include <memory>
#include <string>

#include "game/sdk/NativeObject.h"

namespace Nalvex {

// The device side as the game can see it: classes found by their full name and the current
// activity. On a phone the platform fills it; on the desktop the SDK simulator does; tests put
// their own fakes in. Main thread only.
class NativeEnvironment {
 public:
  static void RegisterClass(const std::string& className, std::shared_ptr<NativeObject> staticMethods);
  // Null when no class of that name exists.
  static std::shared_ptr<NativeObject> FindClass(const std::string& className);
  static void SetCurrentActivity(std::shared_ptr<NativeObject> activity);
  static std::shared_ptr<NativeObject> CurrentActivity();
  // Forgets every class and the activity.
  static void Clear();
};

}  // namespace Nalvex
