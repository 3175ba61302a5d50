/*
 * Registers a prefab for each gimmick in one table, plus the tutorial arrow and the bar at a
 * rival's lane edge. The table pairs a name and length with a registrar, which stores a builder
 * under the gimmick's resource path. Given a root, that builder adds the kind's component, lays
 * the common frame and then lets GimmickParts add the rest. The frame steps write what they make
 * into the component's fields, so the component has to exist first. Kinds reads the same table, so
 * the lengths it reports are those the prefabs are built with.
 */
#include "content/race/GimmickTemplates.h"

#include <functional>
#include <memory>
#include <string>

#include "content/race/GimmickParts.h"
#include "content/race/RaceMaterials.h"
#include "content/race/ShapeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/ResourcesData.h"
#include "game/core/ZorvResource.h"
#include "game/ingame/CourseGeometry.h"
#include "game/race/gimmicks/breakwall/BreakWallGimmick.h"
#include "game/race/gimmicks/pushwall/PushWallGimmick.h"
#include "game/race/gimmicks/swim/SwimGimmick.h"
#include "game/race/gimmicks/tricycle/TricycleGimmick.h"
#include "game/race/gimmicks/vegetable/VegetableGimmick.h"
#include "game/race/gimmicks/weight/WeightGimmick.h"

namespace {

using engine::Color;

constexpr float kPadDepth = 0.8f;
constexpr float kPadThickness = 0.04f;
constexpr float kTriggerHeight = 2.4f;
constexpr float kRailHeight = 0.5f;
constexpr float kRailWidth = 0.15f;
const Color kRail{0.95f, 0.95f, 0.97f, 1};
const Color kFinish{1.0f, 1.0f, 1.0f, 0.85f};
const Color kArrow{1.0f, 0.85f, 0.1f, 1};

// The start pad: thin to the eye, but its trigger stands as tall as a character.
void AddStart(engine::GameObject& root, Gimmick& gimmick) {
  // The rails are centred on the lane's half width, so half of each reaches inwards. Taking off
  // one rail width leaves 3.8 - 0.15 = 3.65, which is exactly the gap between their inner faces.
  const float width = 2.0f * GimmickTemplates::kLaneHalfWidth - kRailWidth;
  engine::GameObject* start = ShapeBuilder::AddShape(root, "Start", {0, kPadThickness / 2, 0},
                                                     {width, kPadThickness, kPadDepth}, RaceMaterials::UserLaneColor());
  // The pad's height scale of 0.04 shrinks the box below: a height of 60 becomes 2.4 and a centre
  // of 30 becomes 1.2. Dividing by kPadThickness keeps the trigger 2.4 tall if the pad is made
  // thicker or thinner.
  start->SetTag("Start");
  // The box is in the pad's own, flattened terms.
  ShapeBuilder::AddTriggerBox(*start, {0, kTriggerHeight / 2 / kPadThickness, 0},
                              {1, kTriggerHeight / kPadThickness, 1});
  gimmick.Start = start;
}

// End is an empty group without a size of its own, so its box is given in plain lane units, unlike
// the one on the start pad. Its origin must stay at z = length, because the gimmick's length is
// measured between the Start and End objects.
void AddEnd(engine::GameObject& root, Gimmick& gimmick, float length) {
  engine::GameObject* end = ShapeBuilder::AddGroup(root, "End", {0, 0, length});
  end->SetTag("End");
  ShapeBuilder::AddTriggerBox(*end, {0, kTriggerHeight / 2, 0},
                              {2.0f * GimmickTemplates::kLaneHalfWidth, kTriggerHeight, 0.4f});
  // The line spans heights 0.01 to 0.02, just clear of the ground's top at 0, so the two surfaces
  // don't flicker through each other.
  ShapeBuilder::AddShape(*end, "FinishLine", {0, 0.015f, 0}, {2.0f * GimmickTemplates::kLaneHalfWidth, 0.01f, 0.3f},
                         ShapeBuilder::MaterialOf("FinishLine", kFinish));
  gimmick.End = end;
}

// The box is one unit deep and centred on the group, so it covers z from -9 to -8. The gimmick
// keeps the collider itself, where for Start and End it keeps the object.
void AddHideStartSensor(engine::GameObject& root, Gimmick& gimmick) {
  engine::GameObject* sensor =
      ShapeBuilder::AddGroup(root, "HideStartSensor", {0, 0, -GimmickTemplates::kSensorDistance});
  auto* box = sensor->AddComponent<engine::BoxCollider>(
      glm::vec3(2.0f * GimmickTemplates::kLaneHalfWidth, kTriggerHeight, 1.0f), glm::vec3(0, kTriggerHeight / 2, 0));
  box->isTrigger = true;
  gimmick._hideStartSenser = box;
}

// A box grows from its centre, so the ground is moved forward by half its length and down by half
// its thickness. With a length of 12 it is centred at z = 6, runs from 0 to 12 and has its top at
// height 0, the level the other parts are placed from.
void AddGround(engine::GameObject& root, Gimmick& gimmick, float length) {
  engine::GameObject* ground = ShapeBuilder::AddShape(root, "Ground", {0, -0.05f, length / 2},
                                                      {2.0f * GimmickTemplates::kLaneHalfWidth + 0.1f, 0.1f, length},
                                                      RaceMaterials::AreaGround(""));
  ShapeBuilder::MakeSolid(*ground);
  gimmick._ground = ground->GetComponent<engine::MeshRenderer>();
}

// Low rails keep a runner in its lane; a pool has its own, taller walls instead.
void AddRails(engine::GameObject& root, float length) {
  // Both rails share this one material. In the loop the sign of side picks the edge of the lane as
  // well as the name.
  const auto rail = ShapeBuilder::MaterialOf("Rail", kRail);
  for (const float side : {-1.0f, 1.0f}) {
    engine::GameObject* shape =
        ShapeBuilder::AddShape(root, side < 0 ? "RailLeft" : "RailRight",
                               {side * GimmickTemplates::kLaneHalfWidth, kRailHeight / 2, length / 2},
                               {kRailWidth, kRailHeight, length}, rail);
    ShapeBuilder::MakeSolid(*shape);
  }
}

// Fills the component's colours, ground, start, end and sensor fields. It takes the Gimmick base,
// so one frame serves all kinds; only the rails are optional.
void BuildFrame(engine::GameObject& root, Gimmick& gimmick, float length, bool withRails) {
  gimmick._colors = RaceMaterials::LaneColors();
  AddGround(root, gimmick, length);
  if (withRails) AddRails(root, length);
  AddStart(root, gimmick);
  AddEnd(root, gimmick, length);
  AddHideStartSensor(root, gimmick);
}

// T must derive from Gimmick, since the new component is passed on to BuildFrame. The builder
// outlives this call, so it captures length, withRails and parts by value; capturing them by
// reference would leave it reading dead parameters.
template <class T>
void RegisterGimmick(const std::string& name, float length, bool withRails,
                     std::function<void(engine::GameObject&, T&, float)> parts) {
  engine::Resources::Register<engine::Prefab>(
      ZorvResource::FullPath(std::string(ResourcesData::GimmickPath) + "/" + name),
      std::make_shared<engine::Prefab>(name, [length, withRails, parts](engine::GameObject& root) {
        // The component comes first because both following steps need it, and parts runs last so
        // that it finds the frame's fields already filled.
        auto* gimmick = root.AddComponent<T>();
        BuildFrame(root, *gimmick, length, withRails);
        parts(root, *gimmick, length);
      }));
}

// A yellow arrow on the ground pointing down the course.
void BuildArrow(engine::GameObject& root) {
  // The shaft runs from z = -1.55 to -0.45. The two head bars are turned 40 degrees in opposite
  // directions so that their front ends meet near x = 0, z = 0.08, which puts the tip close to the
  // root's origin. They lie 0.01 higher than the shaft, so the overlapping tops don't share a
  // plane.
  const auto paint = ShapeBuilder::MaterialOf("Arrow", kArrow);
  ShapeBuilder::AddShape(root, "Shaft", {0, 0.06f, -1.0f}, {0.45f, 0.04f, 1.1f}, paint);
  for (const float side : {-1.0f, 1.0f}) {
    ShapeBuilder::AddTurnedShape(root, side < 0 ? "HeadLeft" : "HeadRight", {side * 0.3f, 0.07f, -0.3f},
                                 {0.35f, 0.04f, 1.0f}, {0, side * -40.0f, 0}, paint);
  }
}

// The front edge of a rival's lane, where only the user is stopped: a red and white striped
// bar on two posts, one unit wide (the course stretches it across the shut part of the lane),
// standing just before the lane's gimmick. It has no collider: the blocker is the course's.
void BuildRivalLaneEdge(engine::GameObject& root) {
  constexpr int kStripes = 6;
  constexpr float kBarHeight = 0.22f, kBarTop = 1.0f, kPostWidth = 0.06f, kDepth = 0.12f;
  const auto red = ShapeBuilder::MaterialOf("EdgeRed", Color{0.92f, 0.18f, 0.18f, 1});
  const auto white = ShapeBuilder::MaterialOf("EdgeWhite", kRail);
  for (int i = 0; i < kStripes; ++i) {
    // Gives the centre of stripe i in a bar from -0.5 to 0.5. With six stripes the first sits at
    // -0.417 and the last at 0.417, and each is 1/6 wide, so they meet without gaps. The total has
    // to stay one unit for the stretching to fit.
    const float x = -0.5f + (static_cast<float>(i) + 0.5f) / kStripes;
    ShapeBuilder::AddShape(root, "Stripe" + std::to_string(i), {x, kBarTop - kBarHeight / 2, 0},
                           {1.0f / kStripes, kBarHeight, kDepth}, i % 2 == 0 ? red : white);
  }
  // The posts are moved in by half their width, to 0.47, so their outer faces end at 0.5, flush
  // with the bar.
  for (const float side : {-1.0f, 1.0f}) {
    ShapeBuilder::AddShape(root, side < 0 ? "PostLeft" : "PostRight", {side * (0.5f - kPostWidth / 2), kBarTop / 2, 0},
                           {kPostWidth, kBarTop, kDepth}, white);
  }
  // A red line on the ground, so the edge reads from above too.
  ShapeBuilder::AddShape(root, "GroundLine", {0, 0.03f, 0}, {1.0f, 0.04f, 0.3f}, red);
}

using Registrar = void (*)(const std::string& name, float length);

// Parts is a template argument, so the lambda needs no capture and each instance is a plain
// function that fits Registrar. The compiler also checks that the parts function takes the same
// component type T. The length is dropped here, as these parts don't depend on it.
template <class T, void (*Parts)(engine::GameObject&, T&)>
void RegisterKind(const std::string& name, float length) {
  RegisterGimmick<T>(name, length, true, [](engine::GameObject& root, T& gimmick, float) { Parts(root, gimmick); });
}

// A pool goes without the frame's rails and, unlike the other kinds, passes its length on, since
// its parts are built to it.
void RegisterPool(const std::string& name, float length) {
  RegisterGimmick<SwimGimmick>(name, length, false, [](engine::GameObject& root, SwimGimmick& gimmick, float depth) {
    GimmickParts::Pool(root, gimmick, depth);
  });
}

struct Entry {
  GimmickTemplates::Kind kind;
  Registrar registrar;
};

// Lengths along the course; the stage's timings and costs assume them.
const std::vector<Entry>& Entries() {
  // The order here is the order Kinds returns. Tricycle01 and Tricycle02 use the same parts and
  // differ only in the length of their frame.
  static const std::vector<Entry> entries{
      {{"Swim01", 12}, RegisterPool},
      {{"Tricycle01", 12}, RegisterKind<TricycleGimmick, GimmickParts::Tricycle>},
      {{"PushWall01", 10}, RegisterKind<PushWallGimmick, GimmickParts::PushWall>},
      {{"BreakWall01", 6}, RegisterKind<BreakWallGimmick, GimmickParts::BreakWall>},
      {{"Weight01", 6}, RegisterKind<WeightGimmick, GimmickParts::Weight>},
      {{"Vegetable01", 6}, RegisterKind<VegetableGimmick, GimmickParts::Vegetable>},
      {{"Swim02", 20}, RegisterPool},
      {{"Tricycle02", 20}, RegisterKind<TricycleGimmick, GimmickParts::Tricycle>},
  };
  return entries;
}

}  // namespace

// The list is copied from the table once, on the first call, so the returned reference stays valid
// for later callers.
const std::vector<GimmickTemplates::Kind>& GimmickTemplates::Kinds() {
  static const std::vector<Kind> kinds = [] {
    std::vector<Kind> made;
    for (const Entry& entry : Entries()) made.push_back(entry.kind);
    return made;
  }();
  return kinds;
}

// The arrow and the lane edge are registered apart from the table: they have no gimmick component,
// frame or length, and must not show up in Kinds.
void GimmickTemplates::Register() {
  for (const Entry& entry : Entries()) entry.registrar(entry.kind.name, entry.kind.length);
  engine::Resources::Register<engine::Prefab>(
      ZorvResource::FullPath(std::string(ResourcesData::GimmickPath) + "/ArrowTutorial"),
      std::make_shared<engine::Prefab>("ArrowTutorial", BuildArrow));
  engine::Resources::Register<engine::Prefab>(
      ZorvResource::FullPath(std::string(ResourcesData::GimmickPath) + "/" + CourseGeometry::RivalLaneEdge),
      std::make_shared<engine::Prefab>(CourseGeometry::RivalLaneEdge, BuildRivalLaneEdge));
}
