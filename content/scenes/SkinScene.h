#pragma once

#include <glm/vec3.hpp>

namespace engine {
class Scene;
class Transform;
}  // namespace engine

// The skin scene, loaded from the race scene's skin button: a warm studio where the chosen skin
// turns on a round stand in the upper half of the screen, above the skin screen.
//
//   Main Camera, Sun
//   SkinStand            the stand's plinth under the model's feet
//     Turntable          turns; the presenter puts the chosen model on it
//   SkinCanvas           the screen (SkinScreen)
//   SkinPresenter
class SkinScene {
 public:
  static constexpr const char* kStandName = "SkinStand";
  static constexpr const char* kTurntableName = "Turntable";
  static constexpr const char* kPresenterName = "SkinPresenter";
  // The camera faces the model from in front, a little above its feet, looking down just enough
  // to put it in the upper half of the screen.
  static constexpr glm::vec3 kCameraPosition{0.0f, -0.9f, -15.5f};
  static constexpr glm::vec3 kCameraEulerAngles{9.4f, 0.0f, 0.0f};

  static void Build(engine::Scene& scene);

 private:
  static void BuildLook();
  // The turntable the model stands on.
  static engine::Transform* BuildStand();
};
