#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/TypeDisplayName.h"
#include "game/util/ZorvDebug.h"

// Base of the game's long-lived managers: one live copy per process, found in the loaded scenes
// on first use and kept across scene loads. A second copy placed in a later scene removes its
// whole object when it comes to life, so the first one stays.
//
//   class ZorvPopupManager : public ZorvSingletonComponent<ZorvPopupManager> { ... };
//   ZorvPopupManager::Instance()->Create(Popup::Common);
template <class T>
class ZorvSingletonComponent : public engine::Behaviour {
 public:
  // The singleton; null (with an error in the log) when no object carries one.
  static T* Instance() {
    if (!instance) instance = engine::Object::FindObjectOfType<T>();
    if (!instance) {
      ZorvDebug::LogError("No GameObject carries " + TypeDisplayName::Of<T>());
    }
    return instance.get();
  }

  // Whether the object survives scene loads (and so whether a second copy removes itself).
  bool IsDontDestroy = true;

 protected:
  ZorvSingletonComponent() = default;

  void Awake() override {
    if (!IsDontDestroy) return;
    if (!instance) instance = engine::Object::FindObjectOfType<T>();
    // Coming to life before the scene lists it, the first copy is the singleton itself.
    if (!instance) instance = static_cast<T*>(this);
    if (instance.get() != static_cast<T*>(this)) {
      engine::Object::Destroy(gameObject());
      return;
    }
    engine::Object::DontDestroyOnLoad(gameObject());
  }

  void Start() override {}

  static inline engine::Ref<T> instance;
};
