/*
 * Builds the scenery of an area from simple shapes, choosing colours and prop kinds by the area's
 * name. Roadside dresses one field between two z values, while Land lays the ground and large
 * landmarks around the whole course; both place their props through Prop. A running variant number
 * stands in for randomness: the prop builders take remainders of it to vary height, colour and
 * extras, so the same input gives the same scenery.
 */
#include "content/race/AreaDecor.h"

#include <map>

#include "content/race/RaceMaterials.h"
#include "content/race/ShapeBuilder.h"
#include "engine/core/GameObject.h"

namespace {

using engine::Color;
using engine::MeshKind;

// Roadside derives the track's width, the land's outer edge and the props' distance from this one
// value.
constexpr float kTrackHalfWidth = 10.6f;
constexpr float kPropSpacing = 7.0f;

struct AreaColors {
  Color land;
  Color accent;
};

// An unknown name gets the plain colours, just as Prop falls back to a tree. The reference points
// into static data, so callers may keep it.
const AreaColors& ColorsOf(const std::string& area) {
  static const std::map<std::string, AreaColors> colors{
      {"Park", {{0.42f, 0.74f, 0.33f, 1}, {0.95f, 0.45f, 0.6f, 1}}},
      {"Beach", {{0.97f, 0.9f, 0.68f, 1}, {0.2f, 0.6f, 0.9f, 1}}},
      {"Snow", {{0.95f, 0.97f, 1.0f, 1}, {0.55f, 0.7f, 0.9f, 1}}},
      {"Desert", {{0.93f, 0.72f, 0.45f, 1}, {0.6f, 0.4f, 0.3f, 1}}},
      {"City", {{0.6f, 0.6f, 0.64f, 1}, {0.95f, 0.85f, 0.35f, 1}}},
  };
  static const AreaColors plain{{0.5f, 0.7f, 0.4f, 1}, {1, 1, 1, 1}};
  const auto found = colors.find(area);
  return found != colors.end() ? found->second : plain;
}

// The name alone does not identify a paint: "Trunk", "Crown" and "Land" are each used with several
// colours.
std::shared_ptr<engine::Material> Paint(const std::string& name, const Color& color) {
  return ShapeBuilder::MaterialOf(name, color);
}

// Heights cycle through 2.2, 2.6 and 3.0 and the leaf colour alternates, so the look repeats every
// six variants. The crown's centre is 1.0 above the trunk and its radius 1.3, so it sinks 0.3 over
// the trunk's top and leaves no gap.
void Tree(engine::GameObject& prop, int variant) {
  const float height = 2.2f + 0.4f * static_cast<float>(variant % 3);
  ShapeBuilder::AddShape(prop, "Trunk", {0, height / 2, 0}, {0.5f, height, 0.5f},
                         Paint("Trunk", {0.55f, 0.36f, 0.2f, 1}), MeshKind::Cylinder);
  const Color leaves = variant % 2 == 0 ? Color{0.24f, 0.62f, 0.28f, 1} : Color{0.33f, 0.7f, 0.25f, 1};
  ShapeBuilder::AddShape(prop, "Crown", {0, height + 1.0f, 0}, glm::vec3(2.6f), Paint("Crown", leaves),
                         MeshKind::Sphere);
}

void Palm(engine::GameObject& prop, int variant) {
  ShapeBuilder::AddTurnedShape(prop, "Trunk", {0.3f, 1.8f, 0}, {0.35f, 3.6f, 0.35f}, {0, 0, -8},
                               Paint("Trunk", {0.62f, 0.46f, 0.28f, 1}), MeshKind::Cylinder);
  // Four fronds a quarter turn apart, the whole set turned 20 degrees further per variant: variant
  // 1 has them at 20, 110, 200 and 290.
  for (int leaf = 0; leaf < 4; ++leaf) {
    ShapeBuilder::AddTurnedShape(prop, "Frond", {0.55f, 3.6f, 0}, {0.5f, 0.08f, 2.4f},
                                 {15, 90.0f * leaf + 20.0f * variant, 0}, Paint("Frond", {0.25f, 0.65f, 0.3f, 1}));
  }
  if (variant % 2 == 0) {
    ShapeBuilder::AddShape(prop, "Shade", {-1.8f, 2.0f, 1.5f}, {2.4f, 0.25f, 2.4f},
                           Paint("Shade", {0.95f, 0.35f, 0.3f, 1}), MeshKind::Sphere);
    ShapeBuilder::AddShape(prop, "Pole", {-1.8f, 1.0f, 1.5f}, {0.08f, 2.0f, 0.08f}, Paint("Pole", {1, 1, 1, 1}),
                           MeshKind::Cylinder);
  }
}

void Fir(engine::GameObject& prop, int variant) {
  ShapeBuilder::AddShape(prop, "Trunk", {0, 0.5f, 0}, {0.4f, 1.0f, 0.4f}, Paint("Trunk", {0.45f, 0.3f, 0.2f, 1}),
                         MeshKind::Cylinder);
  // Tiers are 1.0 thick but only 0.9 apart, so they overlap. The widths are 2.4, 1.75 and 1.1; the
  // lowest snowcap is 2.04 wide, more than the 1.75 of the tier above, so a white ring shows
  // around it.
  for (int tier = 0; tier < 3; ++tier) {
    const float width = 2.4f - 0.65f * static_cast<float>(tier);
    ShapeBuilder::AddShape(prop, "Tier", {0, 1.2f + 0.9f * tier, 0}, {width, 1.0f, width},
                           Paint("Tier", {0.2f, 0.45f, 0.32f, 1}), MeshKind::Cylinder);
    ShapeBuilder::AddShape(prop, "Snowcap", {0, 1.72f + 0.9f * tier, 0}, {width * 0.85f, 0.12f, width * 0.85f},
                           Paint("Snowcap", {1, 1, 1, 1}), MeshKind::Cylinder);
  }
  // Variants 1, 4, 7 and so on get a snowman beside the tree.
  if (variant % 3 == 1) {
    const auto snow = Paint("Snowman", {0.98f, 0.98f, 1.0f, 1});
    ShapeBuilder::AddShape(prop, "SnowmanBase", {1.8f, 0.5f, 1.0f}, glm::vec3(1.0f), snow, MeshKind::Sphere);
    ShapeBuilder::AddShape(prop, "SnowmanHead", {1.8f, 1.25f, 1.0f}, glm::vec3(0.65f), snow, MeshKind::Sphere);
    ShapeBuilder::AddShape(prop, "Nose", {1.8f, 1.25f, 0.62f}, {0.08f, 0.08f, 0.3f},
                           Paint("Nose", {1.0f, 0.5f, 0.1f, 1}));
  }
}

void Cactus(engine::GameObject& prop, int variant) {
  const auto green = Paint("Cactus", {0.3f, 0.6f, 0.3f, 1});
  const float height = 2.0f + 0.5f * static_cast<float>(variant % 3);
  ShapeBuilder::AddShape(prop, "Stem", {0, height / 2, 0}, {0.6f, height, 0.6f}, green, MeshKind::Capsule);
  // The arms sit at fractions of the stem's height, so they move up with it: at 1.1 and 1.4 on a
  // stem of 2.0, at 1.65 and 2.1 on one of 3.0.
  ShapeBuilder::AddShape(prop, "ArmLeft", {-0.5f, height * 0.55f, 0}, {0.35f, 0.9f, 0.35f}, green, MeshKind::Capsule);
  ShapeBuilder::AddShape(prop, "ArmRight", {0.5f, height * 0.7f, 0}, {0.35f, 0.7f, 0.35f}, green, MeshKind::Capsule);
  ShapeBuilder::AddShape(prop, "Rock", {1.6f, 0.3f, -1.0f}, {1.2f, 0.6f, 0.9f}, Paint("Rock", {0.62f, 0.45f, 0.35f, 1}),
                         MeshKind::Sphere);
}

void Tower(engine::GameObject& prop, int variant) {
  const float height = 6.0f + 2.5f * static_cast<float>(variant % 4);
  const Color walls[] = {{0.75f, 0.78f, 0.85f, 1}, {0.85f, 0.75f, 0.65f, 1}, {0.6f, 0.68f, 0.78f, 1}};
  // The block is 4 wide, so its near face is at x = 0.5 or 1.0, which leaves room for the lamp
  // post at x = 0.
  ShapeBuilder::AddShape(prop, "Block", {variant % 2 == 0 ? 2.5f : 3.0f, height / 2, 0}, {4.0f, height, 5.0f},
                         Paint("Block", walls[variant % 3]));
  // Bands stop half a unit below the roof: a tower of height 6 gets them at 1.5, 3.1 and 4.7. They
  // are 0.05 wider than the block, so they stand out of its two x faces.
  for (float y = 1.5f; y < height - 0.5f; y += 1.6f) {
    ShapeBuilder::AddShape(prop, "Windows", {variant % 2 == 0 ? 2.5f : 3.0f, y, 0}, {4.05f, 0.5f, 4.2f},
                           Paint("Windows", {0.35f, 0.5f, 0.7f, 1}));
  }
  ShapeBuilder::AddShape(prop, "LampPost", {0, 1.6f, 0}, {0.12f, 3.2f, 0.12f},
                         Paint("LampPost", {0.25f, 0.25f, 0.28f, 1}), MeshKind::Cylinder);
  ShapeBuilder::AddShape(prop, "Lamp", {0, 3.3f, 0}, glm::vec3(0.35f), Paint("Lamp", {1.0f, 0.95f, 0.6f, 1}),
                         MeshKind::Sphere);
}

}  // namespace

void AreaDecor::Prop(engine::GameObject& parent, const std::string& area, float x, float z, int variant) {
  engine::GameObject* prop = ShapeBuilder::AddGroup(parent, "Prop", {x, 0, z});
  // Props face the track.
  if (x < 0) prop->transform()->SetLocalEulerAngles({0, 180, 0});
  if (area == "Beach") {
    Palm(*prop, variant);
  } else if (area == "Snow") {
    Fir(*prop, variant);
  } else if (area == "Desert") {
    Cactus(*prop, variant);
  } else if (area == "City") {
    Tower(*prop, variant);
  } else {
    Tree(*prop, variant);
  }
}

// Expects z1 above z0, and a floorHalfWidth below 25.6, the land's outer edge; otherwise the
// strips would have no width or a negative one.
void AreaDecor::Roadside(engine::GameObject& parent, const std::string& area, float z0, float z1,
                         float floorHalfWidth) {
  const float length = z1 - z0;
  ShapeBuilder::AddShape(parent, "Track", {0, 0.006f, (z0 + z1) / 2}, {2 * kTrackHalfWidth - 1.2f, 0.01f, length},
                         RaceMaterials::AreaGround(area));
  // A strip of land each side of the field's floor (under it, none would show).
  const float landHalfWidth = kTrackHalfWidth + 15.0f;
  for (const float side : {-1.0f, 1.0f}) {
    // With a floor half width of 10.6, each strip is 15 wide and centred 18.1 from the middle.
    ShapeBuilder::AddShape(parent, "Land", {side * (floorHalfWidth + landHalfWidth) / 2, -0.04f, (z0 + z1) / 2},
                           {landHalfWidth - floorHalfWidth, 0.02f, length}, Paint("Land", ColorsOf(area).land));
  }
  int variant = 0;
  // Starting half a spacing in keeps props off the field's ends: from 0 to 20 they stand at 3.5,
  // 10.5 and 17.5.
  for (float z = z0 + kPropSpacing / 2; z < z1; z += kPropSpacing) {
    for (const float side : {-1.0f, 1.0f}) {
      // Distances cycle through 13.6, 15.1 and 16.6. As the count runs on across both sides,
      // negative x gets the even variants and positive x the odd ones.
      const float x = side * (kTrackHalfWidth + 3.0f + 1.5f * static_cast<float>(variant % 3));
      Prop(parent, area, x, z, variant++);
    }
  }
}

void AreaDecor::Land(engine::GameObject& parent, const std::string& area) {
  const AreaColors& colors = ColorsOf(area);
  // The plane is 10 x 10: this one reaches past the fog along a long course.
  engine::GameObject* land = ShapeBuilder::AddShape(parent, "Land", {0, -kLandDepth, 180.0f}, {30.0f, 1.0f, 45.0f},
                                                    Paint("Land", colors.land), MeshKind::Plane);
  land->SetName("Land");
  if (area == "Beach") {
    // Its top lies at -0.04, above the land at -0.1, so the water covers the sand from x = -35
    // outwards.
    ShapeBuilder::AddShape(parent, "Sea", {-95.0f, -0.05f, 180.0f}, {120.0f, 0.02f, 460.0f},
                           Paint("Sea", colors.accent));
  }
  // Far landmarks every so often down both sides.
  int variant = 0;
  for (float z = -10.0f; z < 420.0f; z += 30.0f) {
    for (const float side : {-1.0f, 1.0f}) {
      const float x = side * (34.0f + 6.0f * static_cast<float>(variant % 3));
      engine::GameObject* far = ShapeBuilder::AddGroup(parent, "Landmark", {x, 0, z});
      far->transform()->SetLocalScale(glm::vec3(2.2f));
      // The group already carries the position; an offset given here would be multiplied by its
      // scale of 2.2.
      Prop(*far, area, 0, 0, variant++);
    }
  }
}
