#include "render/CharacterBodyRig.h"

#include <algorithm>
#include <cmath>
#include <tuple>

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
glm::mat4 Limb(const glm::mat4& parent, glm::vec3 joint, float pitch, float roll, float length, float radius) {
  glm::mat4 m = glm::translate(parent, joint);
  // Forward swing moves the lower end towards +Z: a negative turn about X.
  m = RotateDegrees(m, -pitch, {1, 0, 0});
  m = RotateDegrees(m, roll, {0, 0, 1});
  m = glm::translate(m, {0, -length * 0.5f, 0});
  return glm::scale(m, {radius * 2.0f, length * 0.5f, radius * 2.0f});
}

// The lower end of such a limb, unscaled.
glm::mat4 LimbEnd(const glm::mat4& parent, glm::vec3 joint, float pitch, float roll, float length) {
  glm::mat4 m = glm::translate(parent, joint);
  m = RotateDegrees(m, -pitch, {1, 0, 0});
  m = RotateDegrees(m, roll, {0, 0, 1});
  return glm::translate(m, {0, -length, 0});
}

constexpr float HipY = 0.82f;
constexpr float TorsoHeight = 0.62f;
constexpr float NeckY = 1.5f;  // shapes from here up sit on the head

}  // namespace

bool CharacterBodyRig::LocomotionAngles(std::string_view state, float t, Angles& a) {
  const float loop = Loop(t);
  const float swing = Wave(loop);
  if (state == "Walk") {
    a.leftLegPitch = 25 * swing, a.rightLegPitch = -25 * swing;
    a.leftArmPitch = -20 * swing, a.rightArmPitch = 20 * swing;
    a.lift = 0.02f * std::abs(swing);
  } else if (state == "Run") {
    a.leftLegPitch = 45 * swing, a.rightLegPitch = -45 * swing;
    a.leftArmPitch = -45 * swing, a.rightArmPitch = 45 * swing;
    a.torsoPitch = 12;
    a.lift = 0.06f * std::abs(swing);
  } else if (state == "Sit") {
    // On a bench, hands on the knees, swaying a little while it waits.
    a.lift = -0.42f;
    a.leftLegPitch = a.rightLegPitch = 82;
    a.leftArmPitch = a.rightArmPitch = 45;
    a.torsoPitch = -4 + 3 * swing;
  } else if (state == "Stand" || state == "Cheer") {
    // Jumps up from the bench ("Stand" only), then cheers with both arms.
    const float up = state == "Cheer" ? 1.0f : std::min(1.0f, Once(t) / 0.25f);
    const float cheer = std::abs(Wave(loop * 2));
    a.lift = -0.42f * (1 - up) + 0.12f * cheer * up;
    a.leftLegPitch = a.rightLegPitch = 82 * (1 - up);
    a.leftArmPitch = a.rightArmPitch = 45 * (1 - up);
    a.leftArmRoll = 8 + (140 + 25 * cheer - 8) * up;
    a.rightArmRoll = 8 + (140 + 25 * (1 - cheer) - 8) * up;
  } else {
    return false;
  }
  return true;
}

bool CharacterBodyRig::GimmickAngles(std::string_view state, float t, Angles& a) {
  const float loop = Loop(t);
  const float swing = Wave(loop);
  if (state == "Swim") {
    a.bodyPitch = 80, a.lift = -0.35f;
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
    const float fall = std::min(1.0f, Once(t) / 0.3f);
    a.bodyPitch = -90 * fall;
    a.lift = -0.6f * fall;  // down onto its back
    a.leftArmRoll = a.rightArmRoll = 8 + 60 * fall;
    a.leftLegPitch = 15 * fall, a.rightLegPitch = 5 * fall;
  } else if (state == "Punch") {
    // A punch played on the base layer on its own: wind up, strike, come back.
    const float strike = std::sin(glm::pi<float>() * Once(t));
    a.torsoPitch = 10 * strike, a.bodyYaw = -15 * strike;
    a.rightArmPitch = 90 * strike, a.rightArmRoll = 8 * (1 - strike);
    a.leftArmPitch = 40, a.leftLegPitch = 15, a.rightLegPitch = -15;
  } else {
    return false;
  }
  return true;
}

// At the goal: the dance, the sad slump, the cheer and the four poses the judge grades by,
// each showing off more than the one before.
bool CharacterBodyRig::GoalAngles(std::string_view state, float t, Angles& a) {
  const float loop = Loop(t);
  const float swing = Wave(loop);
  const float settle = std::min(1.0f, Once(t) / 0.4f);  // a pose is struck, then held
  if (state == "Dance") {
    a.bodyYaw = 20 * swing;
    a.lift = 0.08f * std::abs(Wave(loop * 2));
    a.leftArmRoll = 90 + 60 * swing, a.rightArmRoll = 90 - 60 * swing;
    a.leftLegPitch = 15 * swing, a.rightLegPitch = -15 * swing;
  } else if (state == "Sad") {
    a.headPitch = 35, a.torsoPitch = 14 + 3 * swing;
    a.leftArmRoll = a.rightArmRoll = 2;
    a.leftArmPitch = a.rightArmPitch = 8;
    a.lift = -0.04f;
  } else if (state == "Joy") {
    a.lift = 0.18f * std::abs(Wave(loop * 2));
    a.leftArmRoll = a.rightArmRoll = 150;
  } else if (state == "Pose1") {  // a shy wave of one hand
    a.rightArmRoll = 8 + 157 * settle, a.leftArmRoll = 20, a.headPitch = -10 * settle;
  } else if (state == "Pose2") {  // both arms up in a V
    a.leftArmRoll = a.rightArmRoll = 8 + 132 * settle;
    a.headPitch = -12 * settle;
  } else if (state == "Pose3") {  // a star: arms and legs spread wide
    a.leftArmRoll = a.rightArmRoll = 8 + 92 * settle;
    a.leftArmPitch = a.rightArmPitch = 10 * settle;
    a.legSpread = 16 * settle;
    a.lift = 0.04f * settle;
    a.torsoPitch = -8 * settle, a.headPitch = -15 * settle;
  } else if (state == "Pose4") {  // the champion leaps with both fists straight up
    a.leftArmRoll = a.rightArmRoll = 8 + 167 * settle;
    a.lift = 0.3f * std::sin(glm::pi<float>() * settle) + 0.08f * settle;
    a.torsoPitch = -12 * settle, a.headPitch = -25 * settle;
    a.legSpread = 10 * settle;
  } else {
    return false;
  }
  return true;
}

CharacterBodyRig::Angles CharacterBodyRig::PoseAngles(std::string_view state, float t) {
  Angles a;
  if (LocomotionAngles(state, t, a) || GimmickAngles(state, t, a) || GoalAngles(state, t, a)) return a;
  // "Idle" and anything unknown: breathe.
  const float swing = Wave(Loop(t));
  a.lift = 0.012f * swing;
  a.leftArmRoll = a.rightArmRoll = 8 + 2 * swing;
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

BodyBone CharacterBodyRig::BoneAt(const glm::vec3& standingPoint) {
  if (standingPoint.y >= NeckY) return BodyBone::Head;
  if (standingPoint.y >= HipY) return BodyBone::Torso;
  return BodyBone::Hips;
}

PosedBody CharacterBodyRig::Pose(float slimWeight, const engine::BodyPose& pose) {
  Angles a = PoseAngles(pose.stateName, pose.normalizedTime);
  ApplyOverlay(a, pose);

  const float fullness = 1.0f - std::clamp(slimWeight, 0.0f, 100.0f) / 100.0f;
  const float girth = 1.0f + 0.6f * fullness;
  const float limbGirth = 1.0f + 0.5f * fullness;

  PosedBody body;
  std::vector<BodyPart>& parts = body.parts;
  parts.reserve(11);

  // The body turns about its middle so that lying down keeps it above the ground.
  glm::mat4 root = glm::translate(glm::mat4(1.0f), {0, a.lift, 0});
  root = glm::translate(root, {0, HipY, 0});
  root = RotateDegrees(root, a.bodyYaw, {0, 1, 0});
  root = RotateDegrees(root, a.bodyPitch, {1, 0, 0});
  root = glm::translate(root, {0, -HipY, 0});

  const float legLength = HipY - 0.05f;
  const float hipX = 0.13f * girth;
  const float legRadius = 0.1f * limbGirth;
  const glm::vec3 leftHip{-hipX, HipY, 0}, rightHip{hipX, HipY, 0};
  parts.push_back({MeshKind::Capsule, Limb(root, leftHip, a.leftLegPitch, -a.legSpread, legLength, legRadius),
                   BodyPartRole::Outfit});
  parts.push_back({MeshKind::Capsule, Limb(root, rightHip, a.rightLegPitch, a.legSpread, legLength, legRadius),
                   BodyPartRole::Outfit});

  glm::mat4 torso = glm::translate(root, {0, HipY, 0});
  torso = RotateDegrees(torso, a.torsoPitch, {1, 0, 0});
  parts.push_back(
      {MeshKind::Capsule,
       glm::scale(glm::translate(torso, {0, TorsoHeight * 0.5f, 0}), {0.5f * girth, TorsoHeight * 0.5f, 0.36f * girth}),
       BodyPartRole::Outfit});

  const float shoulderY = TorsoHeight * 0.82f;
  const float shoulderX = 0.25f * girth + 0.07f;
  const float armLength = 0.56f;
  // Roll raises each arm away from the body: the left arm turns about -Z, the right about +Z.
  parts.push_back(
      {MeshKind::Capsule,
       Limb(torso, {-shoulderX, shoulderY, 0}, a.leftArmPitch, -a.leftArmRoll, armLength, 0.075f * limbGirth),
       BodyPartRole::Skin});
  parts.push_back(
      {MeshKind::Capsule,
       Limb(torso, {shoulderX, shoulderY, 0}, a.rightArmPitch, a.rightArmRoll, armLength, 0.075f * limbGirth),
       BodyPartRole::Skin});

  glm::mat4 head = glm::translate(torso, {0, TorsoHeight + 0.05f, 0});
  head = RotateDegrees(head, a.headPitch, {1, 0, 0});
  head = glm::translate(head, {0, 0.24f, 0});
  parts.push_back({MeshKind::Sphere, glm::scale(head, glm::vec3(0.5f)), BodyPartRole::Skin});
  for (const float side : {-1.0f, 1.0f}) {
    const glm::mat4 eye = glm::translate(head, {side * 0.09f, 0.04f, 0.22f});
    parts.push_back({MeshKind::Sphere, glm::scale(eye, glm::vec3(0.07f)), BodyPartRole::Eye});
  }

  // The lane colour: a belt round the waist and a pair of shoes.
  parts.push_back({MeshKind::Cylinder,
                   glm::scale(glm::translate(torso, {0, 0.17f, 0}), {0.53f * girth, 0.06f, 0.39f * girth}),
                   BodyPartRole::Lane});
  for (const auto& [hip, pitch, spread] :
       {std::tuple{leftHip, a.leftLegPitch, -a.legSpread}, std::tuple{rightHip, a.rightLegPitch, a.legSpread}}) {
    glm::mat4 foot = LimbEnd(root, hip, pitch, spread, legLength);
    foot = glm::translate(foot, {0, 0.02f, 0.05f});
    parts.push_back(
        {MeshKind::Sphere, glm::scale(foot, glm::vec3(0.24f, 0.15f, 0.34f) * limbGirth), BodyPartRole::Lane});
  }

  // What the skin wears was built around the slim standing body; each bone carries its share.
  const glm::mat4 girthScale = glm::scale(glm::mat4(1.0f), {girth, 1.0f, girth});
  const glm::mat4 hipsRest = glm::translate(glm::mat4(1.0f), {0, HipY, 0});
  const glm::mat4 headRest = glm::translate(glm::mat4(1.0f), {0, HipY + TorsoHeight + 0.29f, 0});
  body.boneMoves[static_cast<size_t>(BodyBone::Hips)] =
      glm::translate(root, {0, HipY, 0}) * girthScale * glm::inverse(hipsRest);
  body.boneMoves[static_cast<size_t>(BodyBone::Torso)] = torso * girthScale * glm::inverse(hipsRest);
  body.boneMoves[static_cast<size_t>(BodyBone::Head)] = head * glm::inverse(headRest);
  return body;
}

}  // namespace render
