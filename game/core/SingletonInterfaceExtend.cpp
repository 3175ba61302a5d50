/*
 * Keeps the single factory map that the header's templates register into and search; as a
 * function-local static it is built on first use, so registrations made during static
 * initialisation find it ready.
 */
#include "game/core/SingletonInterfaceExtend.h"

#include "game/util/ZorvDebug.h"

namespace Nalvex {

std::map<SingletonInterfaceExtend::Key, std::function<std::shared_ptr<void>()>>& SingletonInterfaceExtend::Factories() {
  static std::map<Key, std::function<std::shared_ptr<void>()>> factories;
  return factories;
}

void SingletonInterfaceExtend::LogPlatform() { ZorvDebug::Log("AssemblyCreate platform=ANDROID"); }

void SingletonInterfaceExtend::LogMissing(const std::string& className) {
  ZorvDebug::LogError("AssemblyCreate: no platform class " + className + " is registered");
}

}  // namespace Nalvex
