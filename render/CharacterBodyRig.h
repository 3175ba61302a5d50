#pragma once

#include <array>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/render/BodyPose.h"
#include "engine/render/MeshKind.h"

namespace render {

// Which material of the body a part takes: the outfit (first material), the skin (second
// material, or a skin tone), the eyes, or the lane colour (third material: the belt and shoes
// that tell whose lane a runner belongs to).
enum class BodyPartRole { Outfit, Skin, Eye, Lane };

struct BodyPart {
  engine::MeshKind kind;
  glm::mat4 transform;  // relative to the body's root, which stands at the feet, facing +Z
  BodyPartRole role;
};

// The bones a hat, a cape or a tail hangs on, chosen by where it sits on the standing body.
enum class BodyBone { Hips, Torso, Head };

// A body in one pose: its parts, and how each bone has moved from the slim standing body, so
// that what the skin wears (built around the standing body) moves and grows with it.
struct PosedBody {
  std::vector<BodyPart> parts;
  std::array<glm::mat4, 3> boneMoves{glm::mat4(1.0f), glm::mat4(1.0f), glm::mat4(1.0f)};

  const glm::mat4& MoveOf(BodyBone bone) const { return boneMoves[static_cast<size_t>(bone)]; }
};

// Builds the procedural character: a rounded torso, a head, arms and legs, about 2 units
// tall. Blend shape 0 makes the body slim at 100 and full and muscular towards 0; the pose
// follows the animator's state ("Idle", "Run", "Swim", "Tricycle", "PushWall", "FallDown", ...)
// at its normalised time. Unknown states stand idle.
class CharacterBodyRig {
 public:
  static constexpr float Height = 2.0f;

  static PosedBody Pose(float slimWeight, const engine::BodyPose& pose);
  static std::vector<BodyPart> Build(float slimWeight, const engine::BodyPose& pose) {
    return Pose(slimWeight, pose).parts;
  }
  // The bone a shape at this point of the standing body (feet at the origin) hangs on.
  static BodyBone BoneAt(const glm::vec3& standingPoint);

  // Joint angles in degrees; positive pitch swings a limb forward, positive roll raises an arm
  // sideways away from the body.
  struct Angles {
    float bodyPitch = 0;  // the whole body leans forward (90 lies face down, -90 on its back)
    float bodyYaw = 0;
    float lift = 0;  // the whole body moves up
    float torsoPitch = 0;
    float headPitch = 0;
    float leftArmPitch = 0, rightArmPitch = 0, leftArmRoll = 8, rightArmRoll = 8;
    float leftLegPitch = 0, rightLegPitch = 0;
    float legSpread = 0;  // both legs turn out sideways
  };
  static Angles PoseAngles(std::string_view state, float normalizedTime);

 private:
  static bool LocomotionAngles(std::string_view state, float t, Angles& a);
  static bool GimmickAngles(std::string_view state, float t, Angles& a);
  static bool GoalAngles(std::string_view state, float t, Angles& a);
  static void ApplyOverlay(Angles& angles, const engine::BodyPose& pose);
};

}  // namespace render
