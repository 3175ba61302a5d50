/*
 * Registers, under AttManager's own template path, a prefab whose builder adds the manager to an
 * otherwise bare object; it must run before that path is loaded.
 */
#include "content/services/AttManagerTemplate.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/platform/Resources.h"
#include "game/services/AttManager.h"

void AttManagerTemplate::Register() {
  engine::Resources::Register<engine::Prefab>(
      AttManager::kTemplatePath, std::make_shared<engine::Prefab>(
                                     "AttManager", [](engine::GameObject& root) { root.AddComponent<AttManager>(); }));
}
