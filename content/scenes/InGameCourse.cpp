/*
 * Builds the race track from primitives: look and light first, then the ground, the course with
 * its painted markings, and the trees. Lane positions come from one formula shared by the strips,
 * bands, start pads and chevrons, so they stay aligned for any number of lanes. The painted layers
 * lie at slightly different heights to keep them from flickering against each other. Lane lists
 * are comma-separated text, and parsing them yields the lane count and the player's lane that the
 * build takes.
 */
#include "content/scenes/InGameCourse.h"

#include <algorithm>
#include <array>
#include <memory>
#include <sstream>

#include <glm/vec3.hpp>

#include "content/race/RaceMaterials.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

namespace {

using engine::Color;

const Color kSunColor{1.0f, 0.96f, 0.88f, 1.0f};
const Color kGrass{0.42f, 0.74f, 0.33f, 1.0f};
const Color kTrackBed{0.93f, 0.93f, 0.96f, 1.0f};
const Color kKerb{1.0f, 1.0f, 1.0f, 1.0f};
const Color kChequerDark{0.16f, 0.16f, 0.2f, 1.0f};
const Color kGatePillar{0.95f, 0.32f, 0.30f, 1.0f};
const Color kGateBanner{1.0f, 0.84f, 0.25f, 1.0f};
const Color kTrunk{0.55f, 0.36f, 0.20f, 1.0f};
const std::array<Color, 3> kLeaves{Color{0.24f, 0.62f, 0.28f, 1}, Color{0.33f, 0.70f, 0.25f, 1},
                                   Color{0.20f, 0.54f, 0.34f, 1}};
// The race's own lane colours, so the painted lanes match the gimmicks and items.
constexpr const auto& kLaneColors = RaceMaterials::kLanePalette;
const Color kStartMark{1.0f, 1.0f, 1.0f, 1.0f};

constexpr float kCourseStartZ = -8.0f;
constexpr float kTrackTop = 0.0f;
constexpr float kLaneGap = 0.35f;
constexpr float kKerbWidth = 0.6f;
// Bands and the gaps between them are equally long, so the pattern repeats every 10 units.
constexpr float kBandLength = 5.0f;
// Just ahead of the user's start mark.
constexpr float kStartLineZ = 3.4f;
// Chevrons painted on the lanes every so often, pointing the way to the goal.
constexpr float kFirstChevronZ = 14.0f;
constexpr float kChevronSpacing = 16.0f;

std::shared_ptr<engine::Material> MaterialOf(const std::string& name, const Color& color) {
  return std::make_shared<engine::Material>(name, color);
}

// A shape (a box unless told) from its centre and full size.
engine::GameObject* AddBlock(engine::GameObject& parent, const std::string& name, glm::vec3 centre, glm::vec3 size,
                             const std::shared_ptr<engine::Material>& material,
                             engine::MeshKind kind = engine::MeshKind::Box) {
  engine::GameObject* block = parent.AddChild(name);
  block->transform()->SetLocalPosition(centre);
  // The size is used as the raw scale, with no correction for cylinders, whose unit mesh is 2
  // high. Callers must pass half the height they want for those.
  block->transform()->SetLocalScale(size);
  block->AddComponent<engine::MeshRenderer>(kind, material);
  return block;
}

}  // namespace

float InGameCourse::LaneX(int lane, int laneCount) {
  // The track is cut into laneCount + 1 equal steps with a lane centre on each inner division.
  // With 3 lanes the step is half of kHalfWidth, so the centres are at minus half of it, 0 and
  // plus half. The lower limit of 1 keeps the divisor positive.
  const float spacing = 2.0f * kHalfWidth / static_cast<float>(std::max(laneCount, 1) + 1);
  return spacing * static_cast<float>(lane + 1) - kHalfWidth;
}

std::vector<std::string> InGameCourse::SplitLanes(const std::string& laneList) {
  std::vector<std::string> entries;
  if (laneList.empty()) return entries;
  std::istringstream in(laneList);
  for (std::string entry; std::getline(in, entry, ',');) entries.push_back(entry);
  // getline yields nothing after a final comma, so the empty last lane is added by hand: "1,0,"
  // gives "1", "0" and "", three lanes. Empty entries in the middle are kept by getline itself.
  if (laneList.back() == ',') entries.emplace_back();
  return entries;
}

int InGameCourse::LaneCountOf(const std::string& laneList) {
  const size_t count = SplitLanes(laneList).size();
  // An empty list stands for three lanes.
  return count == 0 ? 3 : static_cast<int>(count);
}

int InGameCourse::PlayerLaneOf(const std::string& laneList) {
  const std::vector<std::string> entries = SplitLanes(laneList);
  for (size_t i = 0; i < entries.size(); ++i) {
    // The entry must be exactly "0", with no spaces, and the first match wins.
    if (entries[i] == "0") return static_cast<int>(i);
  }
  // Without a "0" the middle lane is taken, the lower one for an even count: 3 lanes give index 1,
  // and so do 4.
  return (LaneCountOf(laneList) - 1) / 2;
}

void InGameCourse::Build(int laneCount, int playerLane) {
  ApplyLook();
  BuildGround();
  // Must come before the clamp below, whose upper bound would otherwise fall under its lower one,
  // which std::clamp does not allow. A count of 0 becomes one lane with the player in lane 0.
  laneCount = std::max(laneCount, 1);
  BuildCourse(laneCount, std::clamp(playerLane, 0, laneCount - 1));
  BuildScenery();
}

void InGameCourse::ApplyLook() {
  // A reference to the current settings, so these writes take effect in place, outside this
  // scene's objects.
  engine::RenderSettings::Values& look = engine::RenderSettings::Current();
  look.ambientSky = {0.58f, 0.64f, 0.74f, 1.0f};
  look.ambientGround = {0.34f, 0.34f, 0.28f, 1.0f};
  // Far down the course the ground melts into the sky instead of ending at a hard edge.
  look.fog = true;
  look.fogStartDistance = 50.0f;
  look.fogEndDistance = 150.0f;

  engine::GameObject* sun = engine::GameObject::Create("Sun");
  sun->transform()->SetEulerAngles({50.0f, -35.0f, 0.0f});
  auto* light = sun->AddComponent<engine::Light>();
  light->color = kSunColor;
  light->intensity = 0.95f;
}

void InGameCourse::BuildGround() {
  engine::GameObject* ground = engine::GameObject::Create("Ground");
  // The plane is 10 x 10: this one reaches well past the fog on every side.
  ground->transform()->SetPosition({0.0f, -0.05f, kLength / 2});
  // Scales the plane to 400 wide and 500 long, 250 each way from the middle of the course. It lies
  // 0.05 below the track's zero height.
  ground->transform()->SetLocalScale({40.0f, 1.0f, 50.0f});
  ground->AddComponent<engine::MeshRenderer>(engine::MeshKind::Plane, MaterialOf("Grass", kGrass));
}

void InGameCourse::BuildCourse(int laneCount, int playerLane) {
  engine::GameObject* course = engine::GameObject::Create("Course");
  // kCourseStartZ is negative, so subtracting it adds 8 units of track before zero.
  const float length = kLength - kCourseStartZ;
  const float centreZ = kCourseStartZ + length / 2;
  const float bedWidth = 2.0f * kHalfWidth;
  // Centred 0.2 down with a thickness of 0.4, the bed has its top face exactly at kTrackTop.
  AddBlock(*course, "TrackBed", {0, kTrackTop - 0.2f, centreZ}, {bedWidth, 0.4f, length},
           MaterialOf("TrackBed", kTrackBed));
  // The same step that LaneX uses between centres. Half a step of bare bed, plus half a gap,
  // remains outside the outermost lanes.
  const float laneWidth = bedWidth / static_cast<float>(laneCount + 1);
  for (int lane = 0; lane < laneCount; ++lane) {
    // Colours repeat from the start when there are more lanes than palette entries.
    const Color& color = kLaneColors[static_cast<size_t>(lane) % kLaneColors.size()];
    // The strip is 0.1 thick around kTrackTop, so its surface lies at 0.05. The markings' heights
    // are chosen from that value and must follow if it changes.
    AddBlock(*course, "Lane" + std::to_string(lane + 1), {LaneX(lane, laneCount), kTrackTop, centreZ},
             {laneWidth - kLaneGap, 0.1f, length}, MaterialOf("Lane" + std::to_string(lane + 1), color));
  }
  BuildLaneBands(*course, laneCount);
  BuildStartMarks(*course, laneCount, playerLane);
  BuildChevrons(*course, laneCount);
  const auto kerb = MaterialOf("Kerb", kKerb);
  for (const float side : {-1.0f, 1.0f}) {
    // The inner face falls exactly on the track's edge, and the kerb stands from -0.2 to 0.4.
    AddBlock(*course, side < 0 ? "KerbLeft" : "KerbRight",
             {side * (kHalfWidth + kKerbWidth / 2), kTrackTop + 0.1f, centreZ}, {kKerbWidth, 0.6f, length}, kerb);
  }
  BuildStartLine(*course);
  BuildGoalGate(*course);
}

// Every other stretch of a lane is a shade darker, so the eye reads the distance and, once the
// race runs, the speed.
void InGameCourse::BuildLaneBands(engine::GameObject& course, int laneCount) {
  engine::GameObject* bands = course.AddChild("LaneBands");
  const float laneWidth = 2.0f * kHalfWidth / static_cast<float>(laneCount + 1);
  for (int lane = 0; lane < laneCount; ++lane) {
    const Color& laneColor = kLaneColors[static_cast<size_t>(lane) % kLaneColors.size()];
    // Only red, green and blue are darkened; alpha is set back to 1. One material serves every
    // band of the lane.
    const auto shade = MaterialOf("LaneBand", glm::vec4(glm::vec3(laneColor) * 0.9f, 1.0f));
    // The first band runs from z -3 to 2, the next from 7 to 12. Only whole bands are laid: one
    // that would pass the end of the course is left out.
    for (float z = kCourseStartZ + kBandLength; z + kBandLength <= kLength; z += 2.0f * kBandLength) {
      // Spans 0.05 to 0.06, resting directly on the lane's surface.
      AddBlock(*bands, "Band", {LaneX(lane, laneCount), kTrackTop + 0.055f, z + kBandLength / 2},
               {laneWidth - kLaneGap, 0.01f, kBandLength}, shade);
    }
  }
}

// A round pad in every lane where its runner waits for the start: the user's one unit ahead.
void InGameCourse::BuildStartMarks(engine::GameObject& course, int laneCount, int playerLane) {
  engine::GameObject* marks = course.AddChild("StartMarks");
  const auto mark = MaterialOf("StartMark", kStartMark);
  // Leaves half a unit free on each side of a lane and stops growing at 2.4: a lane 3 wide gets a
  // pad of 2.0.
  const float diameter = std::min(2.4f, 2.0f * kHalfWidth / static_cast<float>(laneCount + 1) - 1.0f);
  for (int lane = 0; lane < laneCount; ++lane) {
    const float z = lane == playerLane ? kPlayerStartZ : kRivalStartZ;
    AddBlock(*marks, "StartMark" + std::to_string(lane + 1), {LaneX(lane, laneCount), kTrackTop + 0.06f, z},
             {diameter, 0.01f, diameter}, mark, engine::MeshKind::Cylinder);
  }
}

// Each chevron is two bars meeting at a point down the course, a shade lighter than its lane.
void InGameCourse::BuildChevrons(engine::GameObject& course, int laneCount) {
  engine::GameObject* chevrons = course.AddChild("Chevrons");
  const float laneWidth = 2.0f * kHalfWidth / static_cast<float>(laneCount + 1);
  const float barLength = std::min(2.6f, laneWidth * 0.5f);
  for (int lane = 0; lane < laneCount; ++lane) {
    const Color& laneColor = kLaneColors[static_cast<size_t>(lane) % kLaneColors.size()];
    const auto paint = MaterialOf("Chevron", glm::mix(laneColor, engine::Colors::White, 0.45f));
    // Chevrons stand at 14, 30, 46 and so on, and end before the last 4 units to the goal.
    for (float z = kFirstChevronZ; z < kGoalZ - 4.0f; z += kChevronSpacing) {
      for (const float side : {-1.0f, 1.0f}) {
        // Turned by 50 degrees, half a bar covers 0.5 * cos 50 = 0.32 of its length across the
        // lane. Offsetting each bar by that much makes the inner ends meet at the lane's centre,
        // so the factor and the angle must change together.
        engine::GameObject* bar =
            AddBlock(*chevrons, "Chevron", {LaneX(lane, laneCount) + side * barLength * 0.32f, kTrackTop + 0.06f, z},
                     {barLength, 0.01f, 0.7f}, paint);
        bar->transform()->SetLocalEulerAngles({0.0f, side * 50.0f, 0.0f});
      }
    }
  }
}

// Two rows of chequers just ahead of the runners' start marks.
void InGameCourse::BuildStartLine(engine::GameObject& course) {
  engine::GameObject* line = course.AddChild("StartLine");
  const auto light = MaterialOf("ChequerLight", kKerb);
  const auto dark = MaterialOf("ChequerDark", kChequerDark);
  constexpr int kSquares = 20;
  // Twenty squares fill the track's width whatever its size, and the depth uses the same value to
  // keep them square.
  const float square = 2.0f * kHalfWidth / kSquares;
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < kSquares; ++i) {
      // The half step gives each square's centre, so the row begins and ends flush with the
      // track's edges.
      const float x = -kHalfWidth + square * (static_cast<float>(i) + 0.5f);
      const float z = kStartLineZ + square * static_cast<float>(row);
      // Adding the row shifts the second row by one colour, which makes the chequer.
      AddBlock(*line, "Square", {x, kTrackTop + 0.06f, z}, {square, 0.02f, square}, (i + row) % 2 == 0 ? light : dark);
    }
  }
}

void InGameCourse::BuildGoalGate(engine::GameObject& course) {
  engine::GameObject* gate = course.AddChild("GoalGate");
  // The parts below are placed relative to the gate, so their z of 0 is the goal itself.
  gate->transform()->SetLocalPosition({0, 0, kGoalZ});
  const auto pillar = MaterialOf("GatePillar", kGatePillar);
  for (const float side : {-1.0f, 1.0f}) {
    AddBlock(*gate, side < 0 ? "PillarLeft" : "PillarRight", {side * (kHalfWidth + 0.8f), 3.5f, 0}, {1.2f, 7.0f, 1.2f},
             pillar);
  }
  // The banner spans 6.6 to 8.2 and overlaps the pillars' top 0.4. Its half width, kHalfWidth +
  // 1.4, matches the pillars' outer faces (0.8 + 0.6).
  AddBlock(*gate, "Banner", {0, 7.4f, 0}, {2.0f * kHalfWidth + 2.8f, 1.6f, 0.8f}, MaterialOf("GateBanner", kGateBanner));
}

// Trees in two loose rows on each side, in a fixed pattern so every load looks the same.
void InGameCourse::BuildScenery() {
  engine::GameObject* scenery = engine::GameObject::Create("Scenery");
  const auto trunk = MaterialOf("Trunk", kTrunk);
  constexpr std::array<float, 5> kJitter{0.0f, 2.5f, -1.5f, 1.0f, -2.5f};
  int tree = 0;
  for (float z = -4.0f; z < kLength + 20.0f; z += 9.0f) {
    for (const float side : {-1.0f, 1.0f}) {
      const size_t pick = static_cast<size_t>(tree) % kJitter.size();
      // Every third tree stands 6 further out, which makes the second row. With the jitter, trees
      // stay between 2.5 and 13.5 outside the track's edge.
      const float x = side * (kHalfWidth + 5.0f + kJitter[pick] + (tree % 3 == 0 ? 6.0f : 0.0f));
      const float height = 2.4f + 0.3f * static_cast<float>(tree % 4);
      // The count goes up here, so names start at Tree1. The lines above use the old value and the
      // leaf colour below the new one.
      engine::GameObject* object = scenery->AddChild("Tree" + std::to_string(++tree));
      // Reading the table two places on gives z a different shift from x: the first tree gets 0 in
      // x and -1.5 in z.
      object->transform()->SetLocalPosition({x, 0, z + kJitter[(pick + 2) % kJitter.size()]});
      // Half the height is passed because the unit cylinder is 2 high: a trunk of 2.4 gets scale
      // 1.2 and centre 1.2, so it stands from 0 to 2.4.
      AddBlock(*object, "Trunk", {0, height / 2, 0}, {0.6f, height / 2, 0.6f}, trunk, engine::MeshKind::Cylinder);
      const Color& leaves = kLeaves[static_cast<size_t>(tree) % kLeaves.size()];
      // The crown's radius is 1.6 and its centre 1.2 above the trunk, so it swallows the top 0.4
      // and shows no gap.
      AddBlock(*object, "Leaves", {0, height + 1.2f, 0}, glm::vec3(3.2f), MaterialOf("Leaves", leaves),
               engine::MeshKind::Sphere);
    }
  }
}
