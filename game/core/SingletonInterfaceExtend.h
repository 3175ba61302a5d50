#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

namespace Nalvex {

// Creates an SDK manager's platform part from its class name ("Nalvex." + tag + "Android").
// Each platform part registers a factory under its class name; a manager asks for it by tag.
class SingletonInterfaceExtend {
 public:
  template <class TInterface>
  using Factory = std::function<std::shared_ptr<TInterface>()>;

  // `className` is the full name, for example "Nalvex.ADAndroid".
  template <class TInterface>
  static void Register(const std::string& className, Factory<TInterface> factory) {
    Factories()[{std::type_index(typeid(TInterface)), className}] =
        [factory = std::move(factory)]() -> std::shared_ptr<void> { return factory(); };
  }

  // Stores a new platform part for `tag` in mInterface and calls its init(). Leaves mInterface
  // empty, with an error in the log, when no such class is registered.
  template <class TInterface>
  static void AssemblyCreate(const std::string& tag, std::shared_ptr<TInterface>& mInterface) {
    LogPlatform();
    const std::string className = ClassNameFor(tag);
    const auto found = Factories().find({std::type_index(typeid(TInterface)), className});
    if (found == Factories().end()) {
      LogMissing(className);
      return;
    }
    mInterface = std::static_pointer_cast<TInterface>(found->second());
    if (mInterface) mInterface->init();
  }

  static std::string ClassNameFor(const std::string& tag) { return "Nalvex." + tag + "Android"; }

 private:
  using Key = std::pair<std::type_index, std::string>;
  static std::map<Key, std::function<std::shared_ptr<void>()>>& Factories();
  static void LogPlatform();
  static void LogMissing(const std::string& className);
};

}  // namespace Nalvex
