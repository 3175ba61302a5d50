/*
 * Keeps the registered classes and the activity in one shared store that AndroidBridge reads when
 * it binds. Objects are handed out as shared pointers, so one that a caller still holds outlives
 * its removal or Clear.
 */
#include "game/sdk/NativeEnvironment.h"

#include <map>
#include <utility>

namespace Nalvex {

namespace {
struct Environment {
  std::map<std::string, std::shared_ptr<NativeObject>> classes;
  std::shared_ptr<NativeObject> activity;
};

Environment& Env() {
  // Built on first use, so it is ready even for a call made during static initialization.
  static Environment environment;
  return environment;
}
}  // namespace

void NativeEnvironment::RegisterClass(const std::string& className, std::shared_ptr<NativeObject> staticMethods) {
  // A null object removes the name, so the map never stores null; a second registration replaces
  // the first.
  if (staticMethods) {
    Env().classes[className] = std::move(staticMethods);
  } else {
    Env().classes.erase(className);
  }
}

std::shared_ptr<NativeObject> NativeEnvironment::FindClass(const std::string& className) {
  const auto found = Env().classes.find(className);
  return found == Env().classes.end() ? nullptr : found->second;
}

void NativeEnvironment::SetCurrentActivity(std::shared_ptr<NativeObject> activity) {
  Env().activity = std::move(activity);
}

std::shared_ptr<NativeObject> NativeEnvironment::CurrentActivity() { return Env().activity; }

void NativeEnvironment::Clear() {
  Env().classes.clear();
  Env().activity.reset();
}

}  // namespace Nalvex
