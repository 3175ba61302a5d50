/*
 * Poses a body of simple shapes in two stages: a state name and a time become joint angles in
 * degrees, then the angles become one matrix per part. Build runs both and blends the overlay into
 * the right arm in between. The matrices are chained: legs hang from the root, arms and head hang
 * from the torso and follow its lean, and the eyes follow the head. Nothing is stored between
 * calls, so the same input gives the same parts.
 */
#include "render/CharacterBodyRig.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace render {
namespace {

using engine::MeshKind;

// The phase counts whole turns: 0.25 gives 1 and 0.75 gives -1.
float Wave(float phase) { return std::sin(glm::two_pi<float>() * phase); }
// Negative times wrap into range too: -0.25 gives 0.75.
float Loop(float t) { return t - std::floor(t); }
float Once(float t) { return std::clamp(t, 0.0f, 1.0f); }

glm::mat4 RotateDegrees(const glm::mat4& m, float degrees, const glm::vec3& axis) {
  return degrees == 0.0f ? m : glm::rotate(m, glm::radians(degrees), axis);
}

// A limb hanging down from `joint`, turned by pitch about X and roll about Z.
glm::mat4 Limb(const glm::mat4& parent, glm::vec3 joint, float pitch, float roll, float length,
               float radius) {
  // Each glm call multiplies on the right, so the mesh is scaled first, lowered by half its length
  // to bring its top to the joint, then rolled and pitched about that joint. Another order would
  // move the pivot.
  glm::mat4 m = glm::translate(parent, joint);
  // Forward swing moves the lower end towards +Z: a negative turn about X.
  m = RotateDegrees(m, -pitch, {1, 0, 0});
  m = RotateDegrees(m, roll, {0, 0, 1});
  m = glm::translate(m, {0, -length * 0.5f, 0});
  return glm::scale(m, {radius * 2.0f, length * 0.5f, radius * 2.0f});
}

}  // namespace

CharacterBodyRig::Angles CharacterBodyRig::PoseAngles(std::string_view state, float t) {
  Angles a;
  const float loop = Loop(t);
  const float swing = Wave(loop);
  if (state == "Walk") {
    // At t = 0.25 swing is 1: the left leg is 25 degrees forward, the right 25 back, and each arm
    // goes against the leg on its side. The lift uses the absolute value, so it peaks twice per
    // cycle.
    a.leftLegPitch = 25 * swing, a.rightLegPitch = -25 * swing;
    a.leftArmPitch = -20 * swing, a.rightArmPitch = 20 * swing;
    a.lift = 0.02f * std::abs(swing);
  } else if (state == "Run") {
    a.leftLegPitch = 45 * swing, a.rightLegPitch = -45 * swing;
    a.leftArmPitch = -45 * swing, a.rightArmPitch = 45 * swing;
    a.torsoPitch = 12;
    a.lift = 0.06f * std::abs(swing);
  } else if (state == "Swim") {
    a.bodyPitch = 80, a.lift = -0.35f;
    // The arms circle half a turn apart, and 360 * loop ends one whole turn on, so the wrap does
    // not show. The factor inside Wave must be whole for the same reason; 4 gives four kicks per
    // stroke.
    a.leftArmPitch = 360 * loop + 90, a.rightArmPitch = 360 * loop + 270;
    a.leftArmRoll = a.rightArmRoll = 10;
    a.leftLegPitch = 15 * Wave(loop * 4), a.rightLegPitch = -15 * Wave(loop * 4);
  } else if (state == "SwimIdle") {
    a.lift = -0.45f + 0.03f * swing;
    a.leftArmRoll = a.rightArmRoll = 45 + 15 * swing;
    a.leftLegPitch = 10 * swing, a.rightLegPitch = -10 * swing;
  } else if (state == "Tricycle") {
    a.lift = -0.2f;
    a.leftLegPitch = 70 + 25 * swing, a.rightLegPitch = 70 - 25 * swing;
    a.leftArmPitch = a.rightArmPitch = 55;
    a.torsoPitch = 8;
  } else if (state == "PushWall") {
    // The head hangs from the torso, so its -20 leaves it 15 degrees forward, not 20 back.
    a.torsoPitch = 35, a.headPitch = -20;
    a.leftArmPitch = a.rightArmPitch = 85;
    a.leftArmRoll = a.rightArmRoll = 4;
    a.leftLegPitch = -25 + 20 * swing, a.rightLegPitch = -25 - 20 * swing;
  } else if (state == "Weight") {
    a.leftArmPitch = a.rightArmPitch = 170 + 6 * swing;
    a.leftArmRoll = a.rightArmRoll = 15;
    a.lift = -0.05f + 0.04f * swing;
    a.leftLegPitch = 10, a.rightLegPitch = -10;
  } else if (state == "Vegetable") {
    a.torsoPitch = -20 + 8 * swing, a.headPitch = 10;
    a.leftArmPitch = a.rightArmPitch = 50;
    a.leftLegPitch = 20, a.rightLegPitch = -5;
  } else if (state == "FallDown") {
    // Once, not Loop, keeps the body down after the animation ends. The fall is complete at t =
    // 0.3; at 0.15 it is half done, with bodyPitch -45 and lift -0.3.
    const float fall = std::min(1.0f, Once(t) / 0.3f);
    a.bodyPitch = -90 * fall;
    a.lift = -0.6f * fall;  // down onto its back
    a.leftArmRoll = a.rightArmRoll = 8 + 60 * fall;
    a.leftLegPitch = 15 * fall, a.rightLegPitch = 5 * fall;
  } else if (state == "Dance") {
    a.bodyYaw = 20 * swing;
    a.lift = 0.08f * std::abs(Wave(loop * 2));
    a.leftArmRoll = 90 + 60 * swing, a.rightArmRoll = 90 - 60 * swing;
    a.leftLegPitch = 15 * swing, a.rightLegPitch = -15 * swing;
  } else if (state == "Sad") {
    a.headPitch = 28, a.torsoPitch = 10;
    a.leftArmRoll = a.rightArmRoll = 3;
  } else if (state == "Joy") {
    a.lift = 0.18f * std::abs(Wave(loop * 2));
    a.leftArmRoll = a.rightArmRoll = 150;
  } else if (state == "Pose1") {
    a.rightArmRoll = 165, a.leftArmRoll = 20, a.headPitch = -10;
  } else if (state == "Pose2") {
    a.leftArmRoll = a.rightArmRoll = 140;
  } else if (state == "Pose3") {
    a.leftArmRoll = a.rightArmRoll = 35, a.leftArmPitch = a.rightArmPitch = -25;
    a.leftLegPitch = 12, a.rightLegPitch = -12;
  } else if (state == "Pose4") {
    a.leftArmRoll = a.rightArmRoll = 95, a.leftArmPitch = a.rightArmPitch = 20;
    a.lift = 0.05f;
  } else {  // "Idle", "Stand" and anything unknown: breathe
    a.lift = 0.012f * swing;
    a.leftArmRoll = a.rightArmRoll = 8 + 2 * swing;
  }
  return a;
}

void CharacterBodyRig::ApplyOverlay(Angles& angles, const engine::BodyPose& pose) {
  const float weight = std::clamp(pose.overlayWeight, 0.0f, 1.0f);
  // The overlay's name is only tested for being empty; any other name plays the punch.
  if (weight <= 0.0f || pose.overlayState.empty()) return;
  // The punch: the right arm shoots forward and comes back once per play-through.
  const float punch = std::sin(glm::pi<float>() * Once(pose.overlayNormalizedTime));
  // Moves the arm from its base pose towards pitch 90 and roll 0. At mid-punch with weight 0.5, a
  // pitch of 45 becomes 67.5.
  angles.rightArmPitch += (90.0f - angles.rightArmPitch) * weight * punch;
  angles.rightArmRoll += (0.0f - angles.rightArmRoll) * weight * punch;
}

std::vector<BodyPart> CharacterBodyRig::Build(float slimWeight, const engine::BodyPose& pose) {
  Angles a = PoseAngles(pose.stateName, pose.normalizedTime);
  ApplyOverlay(a, pose);

  // A slim weight of 100 gives both girths 1, 50 gives 1.3 and 1.25, and 0 gives 1.6 and 1.5.
  const float fullness = 1.0f - std::clamp(slimWeight, 0.0f, 100.0f) / 100.0f;
  const float girth = 1.0f + 0.6f * fullness;
  const float limbGirth = 1.0f + 0.5f * fullness;
  const float hipY = 0.82f;

  std::vector<BodyPart> parts;
  parts.reserve(9);

  // The body turns about its middle so that lying down keeps it above the ground.
  glm::mat4 root = glm::translate(glm::mat4(1.0f), {0, a.lift, 0});
  // The lift was applied outside the turns, so it stays vertical: FallDown's final -0.6 puts the
  // hips at 0.82 - 0.6 = 0.22.
  root = glm::translate(root, {0, hipY, 0});
  root = RotateDegrees(root, a.bodyYaw, {0, 1, 0});
  root = RotateDegrees(root, a.bodyPitch, {1, 0, 0});
  root = glm::translate(root, {0, -hipY, 0});

  const float legLength = hipY - 0.05f;
  const float hipX = 0.13f * girth;
  parts.push_back({MeshKind::Capsule, Limb(root, {-hipX, hipY, 0}, a.leftLegPitch, 0, legLength, 0.1f * limbGirth), BodyPartRole::Outfit});
  parts.push_back({MeshKind::Capsule, Limb(root, {hipX, hipY, 0}, a.rightLegPitch, 0, legLength, 0.1f * limbGirth), BodyPartRole::Outfit});

  glm::mat4 torso = glm::translate(root, {0, hipY, 0});
  torso = RotateDegrees(torso, a.torsoPitch, {1, 0, 0});
  const float torsoHeight = 0.62f;
  parts.push_back({MeshKind::Capsule,
                   glm::scale(glm::translate(torso, {0, torsoHeight * 0.5f, 0}),
                              {0.5f * girth, torsoHeight * 0.5f, 0.36f * girth}),
                   BodyPartRole::Outfit});

  const float shoulderY = torsoHeight * 0.82f;
  // Half the torso's width plus a gap, so the arms move outwards as the body fills: 0.32 when
  // slim, 0.47 when full.
  const float shoulderX = 0.25f * girth + 0.07f;
  const float armLength = 0.56f;
  // Roll raises each arm away from the body: the left arm turns about -Z, the right about +Z.
  parts.push_back({MeshKind::Capsule, Limb(torso, {-shoulderX, shoulderY, 0}, a.leftArmPitch, -a.leftArmRoll, armLength, 0.075f * limbGirth), BodyPartRole::Skin});
  parts.push_back({MeshKind::Capsule, Limb(torso, {shoulderX, shoulderY, 0}, a.rightArmPitch, a.rightArmRoll, armLength, 0.075f * limbGirth), BodyPartRole::Skin});

  glm::mat4 head = glm::translate(torso, {0, torsoHeight + 0.05f, 0});
  // Turning before the step up makes the head nod about the neck and not about its own centre.
  head = RotateDegrees(head, a.headPitch, {1, 0, 0});
  head = glm::translate(head, {0, 0.24f, 0});
  parts.push_back({MeshKind::Sphere, glm::scale(head, glm::vec3(0.5f)), BodyPartRole::Skin});
  for (const float side : {-1.0f, 1.0f}) {
    // Starts from the head matrix without its 0.5 scale, so these offsets are in body units; they
    // lie about 0.24 from the head's centre.
    const glm::mat4 eye = glm::translate(head, {side * 0.09f, 0.04f, 0.22f});
    parts.push_back({MeshKind::Sphere, glm::scale(eye, glm::vec3(0.07f)), BodyPartRole::Eye});
  }
  return parts;
}

}  // namespace render
