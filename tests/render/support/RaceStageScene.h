#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

// A race in progress built straight from the race's templates, for pictures and frame-rate
// measurements: the race's light, the park background, a field with its items shown in their owners' lane
// colours, a gimmick in every lane, runners in their skins (each animated in a chosen state,
// grown by its item count, wearing its lane colour), their effects, and the follow camera
// behind the user's runner. The animators play from the start, so stepping the runtime moves
// everything as a race would.
class RaceStageScene {
 public:
  struct Runner {
    std::string skin;   // a body skin template ("SkinChef")
    std::string state;  // the animator state it plays ("Run")
    int items = 0;      // grows the body as the character's view does
    glm::vec3 position{0.0f};
    int laneColor = 1;   // the player id whose lane colour it wears
    std::string effect;  // an effect shown on it ("Smoke", "Marker", "Confett"), or none
  };

  static constexpr int kLaneCount = 4;
  static constexpr float kUserZ = 10.0f;

  // The light, the background, the field with its items and gimmicks in kLaneCount lanes; no
  // runners yet.
  static void BuildCourse(const std::vector<std::string>& gimmicks);
  static engine::GameObject* AddRunner(const Runner& runner);
  // The main camera where the follow camera stands behind a point, as the race's rig puts it.
  static engine::Camera* AddFollowCamera(const glm::vec3& target);

  // Five runners in the states of a race in full swing, the user's in lane 2.
  static std::vector<Runner> RaceInFullSwing();
  static float LaneX(int playerId);

 private:
  static void ShowFieldItems(engine::GameObject& field);
};
