#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/ServiceRegistry.h"
#include "game/core/SingletonInterfaceExtend.h"
#include "game/core/TypeDisplayName.h"
#include "game/util/ZorvDebug.h"

namespace Nalvex {

// Base of the publisher SDK's managers: created on first use on an object named after the class,
// kept across scene loads, with a platform part made from the class name (`ADManager` gets the
// tag "AD" and the part "Nalvex.ADAndroid").
//
//   class ADManager : public SdkSingleton<ADManager, IADInterface> { ... };
//   ADManager::Instance()->ShowAd("double_mfzs");
template <class T, class TInterface>
class SdkSingleton : public engine::Behaviour {
 public:
  // Null while the application is quitting. A registry entry for T, when there is one, answers
  // instead (and nothing is created).
  static T* Instance() {
    if (ServiceRegistry::Has<T>()) return ServiceRegistry::Get<T>();
    if (applicationIsQuitting) return nullptr;
    if (!mInstance) mInstance = FindExisting();
    if (!mInstance) mInstance = CreateInstance();
    return mInstance.get();
  }

  const std::string& Tag() const { return mTag; }
  TInterface* PlatformInterface() const { return mInterface.get(); }

  static inline bool applicationIsQuitting = false;

 protected:
  SdkSingleton() = default;

  // Runs once the new instance has its tag and platform part.
  virtual void OnSingletonInit() {}

  void OnApplicationQuit() override { applicationIsQuitting = true; }

  static inline engine::Ref<T> mInstance;
  std::string mTag;
  std::shared_ptr<TInterface> mInterface;

 private:
  static T* FindExisting() {
    std::vector<T*> found;
    engine::GameObject::ForEachActive([&found](engine::GameObject* object) {
      for (T* component : object->GetComponents<T>()) found.push_back(component);
    });
    if (found.size() >= 2) ZorvDebug::LogError("More than 1!");
    return found.empty() ? nullptr : found.front();
  }

  static T* CreateInstance() {
    const std::string name = TypeDisplayName::SimpleOf<T>();
    ZorvDebug::Log("Instance Name: " + name);
    engine::GameObject* object = engine::GameObject::Find(name);
    if (object == nullptr) object = engine::GameObject::Create(name);
    T* created = object->AddComponent<T>();
    created->mTag = WithoutManager(name);
    SingletonInterfaceExtend::AssemblyCreate(created->mTag, created->mInterface);
    static_cast<SdkSingleton*>(created)->OnSingletonInit();
    engine::Object::DontDestroyOnLoad(object);
    return created;
  }

  static std::string WithoutManager(std::string name) {
    static const std::string kManager = "Manager";
    for (auto at = name.find(kManager); at != std::string::npos; at = name.find(kManager, at)) {
      name.erase(at, kManager.size());
    }
    return name;
  }
};

}  // namespace Nalvex
