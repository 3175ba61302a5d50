#pragma once

namespace engine {
class Scene;
}

// The race scene, loaded at the end of the boot road and for every new race. The course, the
// characters and the screens are added by the race.
class InGameScene {
 public:
  static void Build(engine::Scene& scene);
};
