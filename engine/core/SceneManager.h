#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Scene;

// Scenes are built in code: register a builder per name once (process-wide), then load by name.
//
//   SceneManager::RegisterScene("InGame", [](engine::Scene&) {
//     engine::GameObject::Create("Manager")->AddComponent<InGamePresenter>();
//   });
//   SceneManager::LoadScene("InGame");
//
// LoadScene during a frame happens at the end of that frame; between frames (before the first
// Step, for instance) it happens at once. Loading destroys every object of the active scene
// (OnDisable, OnDestroy) except those kept with DontDestroyOnLoad, runs the builder, then wakes
// the new objects; their Start runs in the next frame. An unknown name is logged as an error
// and changes nothing.
class SceneManager {
 public:
  using Builder = std::function<void(Scene& scene)>;

  static void RegisterScene(const std::string& name, Builder builder);
  static bool HasScene(const std::string& name);
  static std::vector<std::string> RegisteredScenes();
  static void LoadScene(const std::string& name);
  // The scene new root objects go to (needs a running Runtime).
  static Scene& GetActiveScene();
  // The scene a pending LoadScene will load, or "" when none is pending.
  static std::string PendingSceneName();
  // How many scene loads have completed in the current runtime.
  static int sceneLoadCount();

  // Used by the runtime to build a scene.
  static const Builder* FindBuilder(const std::string& name);
};

}  // namespace engine
