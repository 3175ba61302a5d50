/*
 * Builds the obstacles along the course's edges as groups of shapes under the field, with a
 * trigger tagged "Death" on the part that kills. The pit is still, while the hammer and the log
 * get an animator whose custom curve sets the local transform from the phase t. Both curves end
 * where they began, so repeats join without a jump. Positions are worked out for the right edge
 * and multiplied by `side`, which mirrors them for the left.
 */
#include "content/race/FieldHazards.h"

#include <cmath>
#include <memory>

#include <glm/gtc/constants.hpp>

#include "content/race/FieldTemplates.h"
#include "content/race/ShapeBuilder.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"

namespace {

using engine::Color;
using engine::MeshKind;
using State = engine::AnimatorController::State;

constexpr float kPitRimInset = 0.5f;
constexpr float kHammerPostX = 9.6f;
constexpr float kHammerPivotY = 4.0f;
constexpr float kHammerArm = 3.3f;
constexpr float kHammerSwingDegrees = 35.0f;
constexpr float kLogRadius = 0.45f;
constexpr float kLogLength = 2.4f;
// The log's centre rolls between these distances from the middle of the course.
constexpr float kLogInnerX = FieldHazards::kInnerEdge + kLogRadius + 0.05f;
// The centre runs from 7.2 + 0.45 + 0.05 = 7.7 out to 10.3, so at its innermost the trunk's side
// is at 7.25, just outside kInnerEdge.
constexpr float kLogOuterX = FieldTemplates::kHalfWidth + 0.3f;

const Color kPitDark{0.06f, 0.07f, 0.1f, 1};
const Color kHazardYellow{1.0f, 0.8f, 0.1f, 1};
const Color kPost{0.35f, 0.3f, 0.28f, 1};
const Color kHammerHead{0.72f, 0.12f, 0.12f, 1};
const Color kLog{0.55f, 0.36f, 0.2f, 1};
const Color kLogEnd{0.85f, 0.7f, 0.45f, 1};

// Tag and trigger share one object and the box is local to it, so a deadly part moves with
// whatever animates it or its parent.
void MakeDeadly(engine::GameObject& object, glm::vec3 centre, glm::vec3 size) {
  object.SetTag("Death");
  ShapeBuilder::AddTriggerBox(object, centre, size);
}

// One swing out and back per play-through, the angle easing like a pendulum.
std::shared_ptr<const engine::AnimatorController> SwingController(float side) {
  auto controller = std::make_shared<engine::AnimatorController>("Hammer");
  const auto swing = [side](engine::GameObject& pivot, float t) {
    // The sine peaks at t = 0.25 and dips at 0.75, so the head's centre gets 3.3 * sin(35 degrees)
    // = 1.9 to either side of the post: between x = 7.7 and 11.5 on the right edge.
    pivot.transform()->SetLocalEulerAngles({0, 0, side * kHammerSwingDegrees * std::sin(glm::two_pi<float>() * t)});
  };
  controller->AddState(0, State("Swing", 2.4f, true).WithCurve(engine::PropertyCurve::Custom("Swing", 0, 1, swing)));
  return controller;
}

// In from the kerb and back out per play-through, turning as it rolls.
std::shared_ptr<const engine::AnimatorController> RollController(float side) {
  auto controller = std::make_shared<engine::AnimatorController>("Log");
  const auto roll = [side](engine::GameObject& log, float t) {
    const float middle = (kLogInnerX + kLogOuterX) / 2;
    const float reach = (kLogOuterX - kLogInnerX) / 2;
    // The cosine is 1 at t = 0 and -1 at t = 0.5: with a middle of 9 and a reach of 1.3 the log
    // goes from 10.3 in to 7.7 and back.
    const float x = middle + reach * std::cos(glm::two_pi<float>() * t);
    // z is read back from the log, as the controller is not told where along the field it lies.
    log.transform()->SetLocalPosition({side * x, kLogRadius, log.transform()->localPosition().z});
    // Distance over radius gives the turn in radians: the 2.6 of one crossing makes 2.6 / 0.45 =
    // 5.8, about 331 degrees.
    log.transform()->SetLocalEulerAngles({0, 0, glm::degrees(side * x / kLogRadius)});
  };
  controller->AddState(0, State("Roll", 3.2f, true).WithCurve(engine::PropertyCurve::Custom("Roll", 0, 1, roll)));
  return controller;
}

}  // namespace

void FieldHazards::Pit(engine::GameObject& field, float side, float z0, float z1) {
  const float width = FieldTemplates::kHalfWidth - kInnerEdge;
  const float centreX = side * (kInnerEdge + width / 2);
  const float length = z1 - z0;
  engine::GameObject* pit = ShapeBuilder::AddGroup(field, "Pit", {centreX, 0, (z0 + z1) / 2});
  const float deadlyWidth = width - kPitRimInset;
  // The box is inset by 0.5 at the rim and at both ends but not at the kerb, hence the shift
  // outwards by half the inset. On the right edge the hole covers x 7.2 to 10 and the deadly part
  // 7.7 to 10; a pit from z 5 to 13 kills from 5.5 to 12.5. A pit has to be longer than 1, or the
  // box has no length left.
  MakeDeadly(*pit, {side * kPitRimInset / 2, 0.15f, 0}, {deadlyWidth, 0.3f, length - 2 * kPitRimInset});
  // The hole is a dark slab a hair above the floor, which stays solid under it; the stripes lie
  // slightly higher so that they show on top.
  ShapeBuilder::AddShape(*pit, "Hole", {0, 0.012f, 0}, {width, 0.01f, length},
                         ShapeBuilder::MaterialOf("PitHole", kPitDark));
  const auto stripe = ShapeBuilder::MaterialOf("HazardStripe", kHazardYellow);
  ShapeBuilder::AddShape(*pit, "Rim", {-side * width / 2, 0.016f, 0}, {0.18f, 0.012f, length}, stripe);
  for (float z = -length / 2 + 0.6f; z < length / 2; z += 1.2f) {
    ShapeBuilder::AddTurnedShape(*pit, "Chevron", {-side * (width / 2 - 0.35f), 0.016f, z}, {0.5f, 0.012f, 0.16f},
                                 {0, 45, 0}, stripe);
  }
}

void FieldHazards::SwingingHammer(engine::GameObject& field, float side, float z) {
  engine::GameObject* hammer = ShapeBuilder::AddGroup(field, "Hammer", {0, 0, z});
  const auto post = ShapeBuilder::MaterialOf("HammerPost", kPost);
  const float postX = side * kHammerPostX;
  ShapeBuilder::AddShape(*hammer, "PostFront", {postX, kHammerPivotY / 2, 0.7f}, {0.25f, kHammerPivotY + 0.3f, 0.25f},
                         post);
  ShapeBuilder::AddShape(*hammer, "PostBack", {postX, kHammerPivotY / 2, -0.7f}, {0.25f, kHammerPivotY + 0.3f, 0.25f},
                         post);
  ShapeBuilder::AddShape(*hammer, "Beam", {postX, kHammerPivotY + 0.1f, 0}, {0.3f, 0.3f, 1.7f}, post);
  // What hangs under the pivot swings, while the posts and the beam belong to the hammer group and
  // stay put. The head's centre is 4 - 3.3 = 0.7 above the floor at its lowest.
  engine::GameObject* pivot = ShapeBuilder::AddGroup(*hammer, "Pivot", {postX, kHammerPivotY, 0});
  ShapeBuilder::AddShape(*pivot, "Arm", {0, -kHammerArm / 2, 0}, {0.12f, kHammerArm, 0.12f}, post, MeshKind::Cylinder);
  engine::GameObject* head = ShapeBuilder::AddGroup(*pivot, "Head", {0, -kHammerArm, 0});
  ShapeBuilder::AddShape(*head, "Block", {0, 0, 0}, {0.9f, 0.8f, 0.8f},
                         ShapeBuilder::MaterialOf("HammerHead", kHammerHead));
  ShapeBuilder::AddShape(*head, "Band", {0, 0, 0}, {0.92f, 0.2f, 0.82f},
                         ShapeBuilder::MaterialOf("HammerBand", kHazardYellow));
  MakeDeadly(*head, {0, 0, 0}, {0.9f, 0.8f, 0.8f});
  pivot->AddComponent<engine::Animator>(SwingController(side));
}

void FieldHazards::RollingLog(engine::GameObject& field, float side, float z) {
  // Placed where the curve has it at t = 0, so the log does not jump when the animation starts.
  engine::GameObject* log = ShapeBuilder::AddGroup(field, "Log", {side * kLogOuterX, kLogRadius, z});
  // The trunk lies along the course; the log turns about that line as it rolls.
  ShapeBuilder::AddTurnedShape(*log, "Trunk", {0, 0, 0}, {2 * kLogRadius, kLogLength, 2 * kLogRadius}, {90, 0, 0},
                               ShapeBuilder::MaterialOf("Log", kLog), MeshKind::Cylinder);
  ShapeBuilder::AddTurnedShape(*log, "Band", {0, 0, 0},
                               {2 * kLogRadius + 0.02f, kLogLength * 0.3f, 2 * kLogRadius + 0.02f}, {90, 0, 0},
                               ShapeBuilder::MaterialOf("LogBand", kLogEnd), MeshKind::Cylinder);
  // A square that stays within the round log however it is turned.
  MakeDeadly(*log, {0, 0, 0}, {1.4f * kLogRadius, 1.4f * kLogRadius, kLogLength});
  log->AddComponent<engine::Animator>(RollController(side));
}
