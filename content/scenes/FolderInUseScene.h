#pragma once

namespace engine {
class Scene;
}

// The scene of a game whose data folder another game uses: the sky, the dialog layer and the
// notice, nothing of the game itself.
class FolderInUseScene {
 public:
  static void Build(engine::Scene& scene);
};
