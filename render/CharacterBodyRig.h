#pragma once

#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/BodyPose.h"
#include "engine/render/MeshKind.h"

namespace render {

// Which material of the body a part takes: the outfit (first material), the skin (second
// material, or a skin tone) or the eyes.
enum class BodyPartRole { Outfit, Skin, Eye };

struct BodyPart {
  engine::MeshKind kind;
  glm::mat4 transform;  // relative to the body's root, which stands at the feet, facing +Z
  BodyPartRole role;
};

// Builds the procedural character: a rounded torso, a head, arms and legs, about 2 units
// tall. Blend shape 0 makes the body slim at 100 and full and muscular towards 0; the pose
// follows the animator's state ("Idle", "Run", "Swim", "Tricycle", "PushWall", "FallDown", ...)
// at its normalised time. Unknown states stand idle.
class CharacterBodyRig {
 public:
  static constexpr float Height = 2.0f;

  static std::vector<BodyPart> Build(float slimWeight, const engine::BodyPose& pose);

  // Joint angles in degrees; positive pitch swings a limb forward, positive roll raises an arm
  // sideways away from the body.
  struct Angles {
    float bodyPitch = 0;  // the whole body leans forward (90 lies face down, -90 on its back)
    float bodyYaw = 0;
    float lift = 0;       // the whole body moves up
    float torsoPitch = 0;
    float headPitch = 0;
    float leftArmPitch = 0, rightArmPitch = 0, leftArmRoll = 8, rightArmRoll = 8;
    float leftLegPitch = 0, rightLegPitch = 0;
  };
  static Angles PoseAngles(std::string_view state, float normalizedTime);

 private:
  static void ApplyOverlay(Angles& angles, const engine::BodyPose& pose);
};

}  // namespace render
