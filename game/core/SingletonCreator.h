#pragma once

#include <memory>

#include "game/core/TypeDisplayName.h"
#include "game/util/ZorvDebug.h"

namespace Nalvex {

// Builds a plain (non-component) singleton through its private parameterless constructor, then
// runs its OnSingletonInit(). The class makes the constructor private and befriends this one:
//   class Config { friend class Nalvex::SingletonCreator; Config() = default; ... };
class SingletonCreator {
 public:
  template <class T>
  static std::unique_ptr<T> CreateSingleton() {
    if constexpr (requires { new T(); }) {
      // make_unique cannot reach a private constructor; ownership passes straight to the pointer.
      std::unique_ptr<T> instance(new T());
      instance->OnSingletonInit();
      return instance;
    } else {
      ZorvDebug::LogError("Non-Public Constructor() not found! in " + TypeDisplayName::Of<T>());
      return nullptr;
    }
  }
};

}  // namespace Nalvex
