#pragma once

#include <glm/vec3.hpp>

namespace engine {
class Camera;
class VirtualCamera;
}  // namespace engine

// The race scene's camera rig: the main camera, driven by its brain, and the player's follow
// camera standing behind the user's start mark and looking down the course. The follow offset
// and the tilt come from the masters' camera parameters; the race makes the camera follow the
// user's character once it exists.
class InGameCameraRig {
 public:
  // The in-game model finds the follow camera by this name (InGameModel::kPlayerCameraName).
  static const char* const kPlayerCameraName;
  static constexpr int kPlayerCameraPriority = 10;

  struct View {
    glm::vec3 followOffset{0.0f};
    glm::vec3 eulerAngles{0.0f};
  };

  struct Built {
    engine::Camera* camera = nullptr;
    engine::VirtualCamera* playerCamera = nullptr;
  };

  // The view the masters ask for; the shipped masters' view when no parameters are loaded.
  static View MasterView();
  static Built Build(const glm::vec3& startMark, const View& view);
};
