/*
 * Puts the two device managers in place, each behind its own check, so one that already exists is
 * not made again. The SDK object comes from a prefab that has to be registered beforehand; without
 * it an error is logged and the vibration manager still stands.
 */
#include "content/sdk/DeviceManagers.h"

#include "content/sdk/NalvexManagerTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/platform/Resources.h"
#include "game/sdk/NalvexManager.h"
#include "game/util/ZorvDebug.h"
#include "game/util/ZorvVibrateManager.h"

void DeviceManagers::CreateOnce() {
  if (!engine::Object::FindObjectOfType<ZorvVibrateManager>()) {
    // Keeps itself across scene loads when it wakes.
    engine::GameObject::Create("ZorvVibrateManager")->AddComponent<ZorvVibrateManager>();
  }
  if (NalvexManager::instance) return;
  auto nalvexTemplate = engine::Resources::Load<engine::Prefab>(NalvexManagerTemplate::kPath);
  if (!nalvexTemplate) {
    ZorvDebug::LogError(std::string("Cannot load ") + NalvexManagerTemplate::kPath + ": no such resource");
    return;
  }
  engine::Object::DontDestroyOnLoad(engine::Object::Instantiate(*nalvexTemplate));
}
