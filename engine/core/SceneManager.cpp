/*
 * Keeps one process-wide table of scene builders by name and hands load requests to the current
 * Runtime. The table does not depend on a runtime, so scenes can be registered before one starts.
 * The status queries answer with an empty name or 0 when there is none.
 */
#include "engine/core/SceneManager.h"

#include <map>
#include <utility>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

std::map<std::string, SceneManager::Builder>& Builders() {
  static std::map<std::string, SceneManager::Builder> builders;
  return builders;
}

}  // namespace

void SceneManager::RegisterScene(const std::string& name, Builder builder) { Builders()[name] = std::move(builder); }

bool SceneManager::HasScene(const std::string& name) { return FindBuilder(name) != nullptr; }

std::vector<std::string> SceneManager::RegisteredScenes() {
  std::vector<std::string> names;
  for (const auto& [name, builder] : Builders()) names.push_back(name);
  return names;
}

const SceneManager::Builder* SceneManager::FindBuilder(const std::string& name) {
  const auto it = Builders().find(name);
  // A name registered with an empty function counts as not found. The pointer leads into the map,
  // whose entries stay in place while other names are added.
  return it != Builders().end() && it->second ? &it->second : nullptr;
}

void SceneManager::LoadScene(const std::string& name) { Runtime::Current().RequestSceneLoad(name); }

Scene& SceneManager::GetActiveScene() { return Runtime::Current().activeScene(); }

std::string SceneManager::PendingSceneName() {
  const Runtime* runtime = Runtime::CurrentOrNull();
  return runtime ? runtime->pendingSceneName() : std::string();
}

int SceneManager::sceneLoadCount() {
  const Runtime* runtime = Runtime::CurrentOrNull();
  return runtime ? runtime->sceneLoadCount() : 0;
}

}  // namespace engine
