#pragma once

namespace engine {
class Scene;
}

// The race scene, loaded at the end of the boot road and for every new race: the daylight, the
// camera rig, the screen, and the manager object with the in-game view and presenter, which
// choose the stage and build the course when the scene wakes.
class InGameScene {
 public:
  static constexpr const char* kManagerName = "InGameManager";

  static void Build(engine::Scene& scene);
};
