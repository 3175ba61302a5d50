#pragma once

namespace engine {
class Scene;
}

// The start-up scene: the long-lived managers the start-up needs at once.
class LoadingScene {
 public:
  static void Build(engine::Scene& scene);
};
