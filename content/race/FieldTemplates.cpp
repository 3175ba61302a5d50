/*
 * Builds the pieces of track the course is laid from, one prefab per entry in a table of designs.
 * A design gives a name, a length and a function that places items, keys and obstacles; BuildField
 * runs it between the parts the fields share, the solid floor and the looks. The colliders of
 * floor and kerbs hang on the field itself and the painted floor on separate children, so
 * switching looks leaves the footing alone. The Field component comes last, because it gathers the
 * keys that the design's function made.
 */
#include "content/race/FieldTemplates.h"

#include <functional>
#include <memory>

#include "content/race/AreaDecor.h"
#include "content/race/FieldHazards.h"
#include "content/race/ItemTemplates.h"
#include "content/race/ShapeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Resources.h"
#include "game/core/ResourcesData.h"
#include "game/core/ZorvResource.h"
#include "game/race/goal/Field.h"

namespace {

using engine::Color;
using engine::MeshKind;

constexpr float kKerbWidth = 0.6f;
constexpr float kKerbHeight = 0.6f;
constexpr float kBandLength = 5.0f;
constexpr float kKeyHeight = 0.9f;
constexpr float kFloorDepth = 0.5f;
constexpr float kEndThickness = 0.01f;

const Color kFloor{0.9f, 0.9f, 0.92f, 1};
const Color kBand{0.84f, 0.84f, 0.87f, 1};
const Color kKerb{1.0f, 1.0f, 1.0f, 1};
const Color kKerbStripe{0.95f, 0.32f, 0.3f, 1};
const Color kBollard{0.95f, 0.55f, 0.2f, 1};
const Color kGold{1.0f, 0.8f, 0.2f, 1};

using Dress = std::function<void(engine::GameObject& field)>;

// The function may count on the "Items" and "Keys" children being there. It places things in the
// field's own space, where z runs from 0 to the layout's length.
struct Design {
  FieldTemplates::Layout layout;
  Dress dress;  // items, key places and what else the field holds
};

// Puts an item at each crossing of a column and a row: six columns by five rows make 30. It relies
// on BuildField having added "Items" already, as the result of Find is used at once.
void ItemGrid(engine::GameObject& field, std::initializer_list<float> columns, std::initializer_list<float> rows) {
  engine::GameObject* items = field.transform()->Find("Items")->gameObject();
  for (const float z : rows) {
    for (const float x : columns) ItemTemplates::AddFieldItem(*items, {x, 0, z});
  }
}

// Five items in a plus around a centre.
void ItemCluster(engine::GameObject& field, float x, float z) {
  engine::GameObject* items = field.transform()->Find("Items")->gameObject();
  for (const glm::vec2 offset :
       {glm::vec2(0, 0), glm::vec2(1.3f, 0), glm::vec2(-1.3f, 0), glm::vec2(0, 1.3f), glm::vec2(0, -1.3f)}) {
    // The offset's y is a distance along the track. The plus reaches 1.3 each way, so one centred
    // at x = 5 has its outermost item at 6.3.
    ItemTemplates::AddFieldItem(*items, {x + offset.x, 0, z + offset.y});
  }
}

// A golden key floating over the track, inactive until the stage chooses it.
void KeyPlace(engine::GameObject& field, float x, float z) {
  engine::GameObject* keys = field.transform()->Find("Keys")->gameObject();
  engine::GameObject* key = ShapeBuilder::AddGroup(*keys, "Key", {x, 0, z});
  key->SetTag("Key");
  // The ball reaches from 0.3 to 1.5 above the floor, which a runner's capsule, 2 high, cannot
  // pass under or over while it stands on the ground.
  auto* pickUp = key->AddComponent<engine::SphereCollider>(0.6f, glm::vec3(0, kKeyHeight, 0));
  pickUp->isTrigger = true;
  const auto gold = ShapeBuilder::MaterialOf("Key", kGold);
  ShapeBuilder::AddTurnedShape(*key, "Bow", {0, kKeyHeight + 0.3f, 0}, {0.45f, 0.08f, 0.45f}, {90, 0, 0}, gold,
                               MeshKind::Cylinder);
  ShapeBuilder::AddShape(*key, "Shaft", {0, kKeyHeight - 0.1f, 0}, {0.1f, 0.6f, 0.08f}, gold);
  ShapeBuilder::AddShape(*key, "Tooth", {0.1f, kKeyHeight - 0.32f, 0}, {0.16f, 0.08f, 0.08f}, gold);
  ShapeBuilder::AddShape(*key, "Glow", {0, kKeyHeight, 0}, glm::vec3(1.1f),
                         ShapeBuilder::MaterialOf("KeyGlow", {1, 0.95f, 0.5f, 0.18f}), MeshKind::Sphere);
  key->SetActive(false);
}

// Round bollards in a row: a runner weaves between them and slides off them.
void BollardRow(engine::GameObject& field, float z, std::initializer_list<float> columns) {
  const auto paint = ShapeBuilder::MaterialOf("Bollard", kBollard);
  for (const float x : columns) {
    // The designs set bollards 3 apart; at 0.9 thick they leave gaps of 2.1, room enough for a
    // runner's capsule, which is 1 across.
    engine::GameObject* bollard =
        ShapeBuilder::AddShape(field, "Bollard", {x, 0.4f, z}, {0.9f, 0.8f, 0.9f}, paint, MeshKind::Cylinder);
    ShapeBuilder::MakeSolid(*bollard);
  }
}

// The table is made on first use and lives until the program ends. The registered builders keep
// references into it, so it has to stay static and unchanged once made.
const std::vector<Design>& Designs() {
  static const std::vector<Design> designs{
      {{"Field01", 25},
       [](engine::GameObject& field) {
         ItemGrid(field, {-7.0f, -4.5f, -1.5f, 1.5f, 4.5f, 7.0f}, {4, 8, 12, 16, 20});
         KeyPlace(field, -3.0f, 10.0f), KeyPlace(field, 3.0f, 14.0f), KeyPlace(field, 0.0f, 22.0f);
       }},
      {{"Field02", 30},
       [](engine::GameObject& field) {
         ItemGrid(field, {-7.0f, -4.5f, -1.5f, 1.5f, 4.5f, 7.0f}, {3.5f, 7.5f, 11.5f, 15.5f, 19.5f, 23.5f});
         KeyPlace(field, 0.0f, 9.5f), KeyPlace(field, -6.0f, 17.5f), KeyPlace(field, 6.0f, 26.5f);
       }},
      {{"Field03", 30},
       [](engine::GameObject& field) {
         // The rows skip the bollards at z = 10 and 20, with at least 3 between an item and the
         // nearest bollard row.
         ItemGrid(field, {-6.0f, -3.0f, 0.0f, 3.0f, 6.0f}, {4, 7, 13, 16, 24, 27});
         BollardRow(field, 10.0f, {-7.5f, -4.5f, -1.5f, 1.5f, 4.5f, 7.5f});
         BollardRow(field, 20.0f, {-7.5f, -4.5f, -1.5f, 1.5f, 4.5f, 7.5f});
         KeyPlace(field, -1.5f, 5.5f), KeyPlace(field, 4.5f, 14.5f), KeyPlace(field, -4.5f, 25.5f);
       }},
      {{"Field04", 35},
       [](engine::GameObject& field) {
         ItemGrid(field, {-6.0f, -3.6f, -1.2f, 1.2f, 3.6f, 6.0f}, {4, 10, 16, 22, 28});
         // Items here stay within 6 of the middle, clear of the strips that begin at 7.2. The pits
         // leave z 13 to 21 without a hole, and the two hammers hang in that stretch.
         for (const float side : {-1.0f, 1.0f}) {
           FieldHazards::Pit(field, side, 5.0f, 13.0f);
           FieldHazards::Pit(field, side, 21.0f, 31.0f);
         }
         FieldHazards::SwingingHammer(field, -1.0f, 17.0f);
         FieldHazards::SwingingHammer(field, 1.0f, 17.0f);
         KeyPlace(field, 0.0f, 7.0f), KeyPlace(field, -2.4f, 19.0f), KeyPlace(field, 2.4f, 31.0f);
       }},
      {{"Field05", 40},
       [](engine::GameObject& field) {
         ItemCluster(field, -4.0f, 6.0f), ItemCluster(field, 4.0f, 6.0f), ItemCluster(field, 0.0f, 14.0f);
         ItemCluster(field, -5.0f, 23.0f), ItemCluster(field, 5.0f, 23.0f), ItemCluster(field, 0.0f, 32.0f);
         KeyPlace(field, 0.0f, 6.0f), KeyPlace(field, -5.0f, 31.0f), KeyPlace(field, 5.0f, 14.0f);
       }},
      {{"Field06", 40},
       [](engine::GameObject& field) {
         ItemGrid(field, {-5.0f, -2.5f, 0.0f, 2.5f, 5.0f}, {5, 11, 17, 23, 29, 35});
         // Edge gaps with narrow ledges between them, logs rolling over the ledges.
         for (const float side : {-1.0f, 1.0f}) {
           FieldHazards::Pit(field, side, 3.0f, 12.0f);
           FieldHazards::Pit(field, side, 15.0f, 26.0f);
           FieldHazards::Pit(field, side, 29.0f, 38.0f);
         }
         // The ledges run from z 12 to 15 and from 26 to 29. A log 2.4 long centred at 13.5 covers
         // 12.3 to 14.7, so it fits its ledge. The left log takes the first ledge and the right
         // log the second, which leaves the ledge opposite each one free.
         FieldHazards::RollingLog(field, -1.0f, 13.5f);
         FieldHazards::RollingLog(field, 1.0f, 27.5f);
         KeyPlace(field, -1.25f, 8.0f), KeyPlace(field, 1.25f, 20.0f), KeyPlace(field, 3.75f, 32.0f);
       }},
  };
  return designs;
}

// The floor's solid box, drawn by its looks: the plain one when the stage has no area, or each area's
// own over which the area's track lies.
void BuildFloor(engine::GameObject& field, float length) {
  // 20 + 0.6 = 20.6 wide, so the floor's edges at 10.3 meet the inner faces of the kerbs. Sinking
  // the box by half its depth puts its top at y = 0.
  const float width = 2 * FieldTemplates::kHalfWidth + kKerbWidth;
  ShapeBuilder::AddSolidVolume(field, "Floor", {0, -kFloorDepth / 2, length / 2}, {width, kFloorDepth, length});
  const auto kerb = ShapeBuilder::MaterialOf("Kerb", kKerb);
  const auto stripe = ShapeBuilder::MaterialOf("KerbStripe", kKerbStripe);
  for (const float side : {-1.0f, 1.0f}) {
    // This comes to 10.6 from the middle, so a kerb stands from 10.3 to 10.9.
    const float x = side * (FieldTemplates::kHalfWidth + kKerbWidth / 2 + 0.3f);
    engine::GameObject* wall =
        ShapeBuilder::AddShape(field, side < 0 ? "KerbLeft" : "KerbRight", {x, kKerbHeight / 2, length / 2},
                               {kKerbWidth, kKerbHeight, length}, kerb);
    ShapeBuilder::MakeSolid(*wall);
    // Stripes 1 long every 2 units, so painted and bare stretches are equal: 0.5 to 1.5, 2.5 to
    // 3.5 and so on.
    for (float z = 1.0f; z < length; z += 2.0f) {
      ShapeBuilder::AddShape(field, "KerbStripe", {x, kKerbHeight + 0.005f, z}, {kKerbWidth + 0.01f, 0.01f, 1.0f},
                             stripe);
    }
  }
}

// The floor's paint over its half width from `inner` out (mirrored; all of it from 0) and `depth`
// down: its top, sides and ends, every other stretch a shade darker so the eye reads distance and speed.
void PaintFloor(engine::GameObject& look, float length, float inner, float depth) {
  const auto floor = ShapeBuilder::MaterialOf("FieldFloor", kFloor);
  const auto band = ShapeBuilder::MaterialOf("FieldBand", kBand);
  const float outer = FieldTemplates::kHalfWidth + kKerbWidth / 2;
  // The exact comparison works because the caller that wants the whole floor passes a literal 0.
  const bool whole = inner == 0;
  for (const float side : {-1.0f, 1.0f}) {
    // One pass already covers the full width; a second would draw the same boxes again in the same
    // place.
    if (whole && side > 0) break;
    // For an area, inner 10 and outer 10.3 give a strip 0.3 wide centred 10.15 from the middle on
    // each side.
    const float centre = whole ? 0.0f : side * (inner + outer) / 2;
    const float width = whole ? 2 * outer : outer - inner;
    ShapeBuilder::AddShape(look, "Floor", {centre, -depth / 2, length / 2}, {width, depth, length}, floor);
    // Bands start at 0, 10, 20 and so on, and one that would stick out past the end is left out: a
    // length of 25 gives three, the last from 20 to 25.
    for (float z = 0; z + kBandLength <= length; z += 2 * kBandLength) {
      ShapeBuilder::AddShape(look, "Band", {centre, 0.003f, z + kBandLength / 2}, {width, 0.004f, kBandLength}, band);
    }
  }
  // The single box of a whole floor has its own ends.
  if (whole) return;
  // The ends of the floor under the track, down to the land.
  for (const float z : {kEndThickness / 2, length - kEndThickness / 2}) {
    ShapeBuilder::AddShape(look, "FloorEnd", {0, -depth / 2, z}, {2 * outer, depth, kEndThickness}, floor);
  }
}

// With no area the whole floor is painted.
void BuildPlainLook(engine::GameObject& field, float length) {
  // This child is left active, unlike the area looks, so a newly built field shows the plain
  // floor.
  PaintFloor(*field.AddChild(Field::kPlainLook), length, 0, kFloorDepth);
}

void BuildAreas(engine::GameObject& field, float length) {
  for (const std::string& area : FieldTemplates::AreaNames()) {
    engine::GameObject* look = field.AddChild(area);
    // The area's track covers the floor but for a strip along each kerb; lower than the land
    // around the course nothing of the floor shows.
    PaintFloor(*look, length, FieldTemplates::kHalfWidth, AreaDecor::kLandDepth);
    AreaDecor::Roadside(*look, area, 0, length, FieldTemplates::kHalfWidth + kKerbWidth / 2);
    look->SetActive(false);
  }
}

void BuildField(engine::GameObject& field, const Design& design) {
  BuildFloor(field, design.layout.length);
  BuildPlainLook(field, design.layout.length);
  // Both have to exist before the design's function runs, since its helpers look them up by name.
  field.AddChild("Items");
  field.AddChild("Keys");
  design.dress(field);
  BuildAreas(field, design.layout.length);
  // What stage construction reads: how far the next piece of course starts, and where a key may show.
  auto* component = field.AddComponent<Field>();
  component->_length = design.layout.length;
  const engine::Transform* keys = field.transform()->Find("Keys");
  // The keys are kept in the order the design placed them. Whatever is a child of "Keys" is taken
  // for a key place, so nothing else may be put there.
  for (size_t i = 0; i < keys->childCount(); ++i) component->_keys.emplace_back(keys->GetChild(i)->gameObject());
}

}  // namespace

// Copied from the designs in their order, so the names and lengths handed out match the registered
// prefabs.
const std::vector<FieldTemplates::Layout>& FieldTemplates::Layouts() {
  static const std::vector<Layout> layouts = [] {
    std::vector<Layout> made;
    for (const Design& design : Designs()) made.push_back(design.layout);
    return made;
  }();
  return layouts;
}

// A name serves both as the child's name in a field and as the area given to AreaDecor::Roadside,
// so a change here reaches both.
const std::vector<std::string>& FieldTemplates::AreaNames() {
  static const std::vector<std::string> names{"Park", "Beach", "Snow", "Desert", "City"};
  return names;
}

// BuildField is called from the prefab's builder, which can run long after this loop. It reads its
// design by reference, which holds because the loop walks the static table itself and not a copy.
void FieldTemplates::Register() {
  for (const Design& design : Designs()) {
    engine::Resources::Register<engine::Prefab>(
        ZorvResource::FullPath(std::string(ResourcesData::FieldPath) + "/" + design.layout.name),
        std::make_shared<engine::Prefab>(design.layout.name,
                                         [&design](engine::GameObject& root) { BuildField(root, design); }));
  }
}
