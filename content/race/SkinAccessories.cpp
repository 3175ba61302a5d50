/*
 * Dresses a character body by hanging small primitive shapes on it, with positions and sizes
 * written in the body's local space. Each skin function is independent: it adds its parts as
 * children through one shared helper and keeps no state, so calling two of them on one body stacks
 * both sets. A scale on the body stretches the parts with it, which keeps them fitted to stocky
 * and tall builds alike. Parts are placed to overlap slightly or to sit just proud of each other,
 * so moving one usually means checking its neighbours.
 */
#include "content/race/SkinAccessories.h"

#include <cmath>
#include <string>

#include <glm/trigonometric.hpp>

#include "content/race/ShapeBuilder.h"
#include "engine/core/GameObject.h"

namespace {

using engine::Color;
using engine::MeshKind;

// Heights on the body: the head's centre and its top, the shoulders, the waist.
constexpr float kHeadY = 1.73f;
// Lies 0.25 above the head's centre; headgear is placed from here, face and neck parts mostly from
// the centre or the shoulders.
constexpr float kHeadTop = 1.98f;
constexpr float kShoulderY = 1.35f;

const Color kWhite{0.97f, 0.97f, 0.97f, 1};
const Color kBlack{0.12f, 0.12f, 0.14f, 1};
const Color kRed{0.86f, 0.18f, 0.18f, 1};
const Color kGold{1.0f, 0.80f, 0.22f, 1};
const Color kSilver{0.78f, 0.80f, 0.84f, 1};
const Color kBrown{0.50f, 0.32f, 0.18f, 1};
// Unlike the other shared colours, this one has an alpha below 1.
const Color kGlass{0.65f, 0.85f, 1.0f, 0.35f};

// The part's name also names its material, and each call makes a fresh material even when the
// colour repeats. Note the argument order: kind comes before the rotation here, and the rotation
// is in degrees. In part names, Left is the negative X side and Right the positive one.
engine::GameObject* Part(engine::GameObject& body, const std::string& name, glm::vec3 centre, glm::vec3 size,
                         const Color& color, MeshKind kind = MeshKind::Box, glm::vec3 euler = glm::vec3(0.0f)) {
  return ShapeBuilder::AddTurnedShape(body, name, centre, size, euler, ShapeBuilder::MaterialOf(name, color), kind);
}

// A round brim around the head at height y.
void Brim(engine::GameObject& body, float y, float diameter, const Color& color) {
  // The thickness is a full height of 0.04, so the brim reaches 0.02 above and below y.
  Part(body, "Brim", {0, y, 0}, {diameter, 0.04f, diameter}, color, MeshKind::Cylinder);
}

}  // namespace

// A leaf sprouting from the top of the head: the plain runner everyone starts with.
void SkinAccessories::Basic(engine::GameObject& body) {
  // The stem is centred at 1.98 + 0.06 = 2.04 and is 0.14 high, so its foot at 1.97 sinks 0.01
  // into the head and leaves no gap.
  Part(body, "Stem", {0, kHeadTop + 0.06f, 0}, {0.03f, 0.14f, 0.03f}, {0.35f, 0.62f, 0.25f, 1}, MeshKind::Cylinder);
  Part(body, "Leaf", {0.07f, kHeadTop + 0.14f, 0}, {0.16f, 0.03f, 0.09f}, {0.40f, 0.78f, 0.30f, 1}, MeshKind::Sphere,
       {0, 0, 25});
}

void SkinAccessories::Sporty(engine::GameObject& body) {
  Part(body, "Headband", {0, kHeadY + 0.08f, 0}, {0.53f, 0.09f, 0.53f}, kWhite, MeshKind::Cylinder);
  Part(body, "Number", {0, 1.15f, 0.2f}, {0.18f, 0.2f, 0.02f}, kWhite);
}

void SkinAccessories::Chef(engine::GameObject& body) {
  Part(body, "HatBand", {0, kHeadTop - 0.02f, 0}, {0.42f, 0.16f, 0.42f}, kWhite, MeshKind::Cylinder);
  // The puff spans 2.00 to 2.36 while the band below it ends at 2.04, so the two overlap by 0.04
  // and read as one hat.
  Part(body, "HatPuff", {0, kHeadTop + 0.2f, 0}, {0.52f, 0.36f, 0.52f}, kWhite, MeshKind::Sphere);
  Part(body, "Neckerchief", {0, kShoulderY + 0.02f, 0.14f}, {0.24f, 0.12f, 0.06f}, kRed);
}

void SkinAccessories::Pirate(engine::GameObject& body) {
  // The brim's height of 1.92 is also where the crown's underside lies (2.02 less half of 0.2), so
  // move both together.
  Brim(body, kHeadTop - 0.06f, 0.72f, kBlack);
  Part(body, "HatCrown", {0, kHeadTop + 0.04f, 0}, {0.42f, 0.2f, 0.42f}, kBlack, MeshKind::Cylinder);
  // A z of 0.21 is the crown's radius (0.42 / 2), which puts half of this flat disc outside the
  // hat.
  Part(body, "Skull", {0, kHeadTop + 0.05f, 0.21f}, {0.08f, 0.08f, 0.02f}, kWhite, MeshKind::Sphere);
  Part(body, "EyePatch", {0.09f, kHeadY + 0.04f, 0.245f}, {0.1f, 0.09f, 0.03f}, kBlack);
  Part(body, "PatchStrap", {0, kHeadY + 0.06f, 0}, {0.515f, 0.03f, 0.515f}, kBlack, MeshKind::Cylinder);
}

void SkinAccessories::Ninja(engine::GameObject& body) {
  Part(body, "Headband", {0, kHeadY + 0.1f, 0}, {0.53f, 0.08f, 0.53f}, kRed, MeshKind::Cylinder);
  // The two tails differ in height and in tilt, 25 against 35 degrees, so they do not look like
  // mirror copies. At z -0.32 they hang behind the headband, whose radius is 0.265.
  Part(body, "TailLeft", {-0.06f, kHeadY + 0.04f, -0.32f}, {0.05f, 0.05f, 0.2f}, kRed, MeshKind::Box, {25, 12, 0});
  Part(body, "TailRight", {0.06f, kHeadY + 0.02f, -0.32f}, {0.05f, 0.05f, 0.2f}, kRed, MeshKind::Box, {35, -12, 0});
  // Shifted 0.05 forward with a depth of 0.46, the mask runs from z -0.18 to 0.28: it stands out
  // in front of the face and stays close in at the back.
  Part(body, "Mask", {0, kHeadY - 0.07f, 0.05f}, {0.52f, 0.16f, 0.46f}, kBlack, MeshKind::Cylinder);
}

void SkinAccessories::Cowboy(engine::GameObject& body) {
  Brim(body, kHeadTop - 0.08f, 0.9f, kBrown);
  Part(body, "HatCrown", {0, kHeadTop + 0.05f, 0}, {0.44f, 0.26f, 0.4f}, kBrown, MeshKind::Cylinder);
  // The band is 0.01 wider and deeper than the crown, so it stands out 0.005 all round; equal
  // sizes would make the two surfaces flicker against each other.
  Part(body, "HatBand", {0, kHeadTop - 0.03f, 0}, {0.45f, 0.05f, 0.41f}, kBlack, MeshKind::Cylinder);
  Part(body, "Bandana", {0, kShoulderY + 0.03f, 0.13f}, {0.28f, 0.14f, 0.08f}, kRed, MeshKind::Box, {0, 0, 45});
}

void SkinAccessories::Diver(engine::GameObject& body) {
  // The lens box spans z 0.14 to 0.26, partly inside the head, and shares its height with the
  // strap so that the two line up.
  Part(body, "Goggles", {0, kHeadY + 0.05f, 0.2f}, {0.36f, 0.14f, 0.12f}, {0.25f, 0.75f, 0.95f, 0.85f});
  Part(body, "GoggleStrap", {0, kHeadY + 0.05f, 0}, {0.52f, 0.05f, 0.52f}, kBlack, MeshKind::Cylinder);
  Part(body, "Snorkel", {0.2f, kHeadY + 0.18f, 0.05f}, {0.06f, 0.42f, 0.06f}, {1.0f, 0.82f, 0.1f, 1},
       MeshKind::Cylinder);
  Part(body, "Tank", {0, 1.1f, -0.28f}, {0.22f, 0.5f, 0.22f}, kSilver, MeshKind::Capsule);
}

void SkinAccessories::Knight(engine::GameObject& body) {
  // A radius of 0.29 around a point 0.03 above the head's centre covers from 1.47 to 2.05,
  // enclosing the head's top at 1.98.
  Part(body, "Helmet", {0, kHeadY + 0.03f, 0}, {0.58f, 0.58f, 0.58f}, kSilver, MeshKind::Sphere);
  // The visor's flat front is at z 0.29, level with the helmet's foremost point, so it shows where
  // the sphere curves away to the sides.
  Part(body, "Visor", {0, kHeadY + 0.02f, 0.26f}, {0.34f, 0.05f, 0.06f}, kBlack);
  Part(body, "Plume", {0, kHeadTop + 0.14f, -0.05f}, {0.1f, 0.3f, 0.26f}, kRed, MeshKind::Sphere);
  Part(body, "Shield", {-0.42f, 1.05f, 0.06f}, {0.06f, 0.42f, 0.34f}, {0.25f, 0.35f, 0.75f, 1});
}

void SkinAccessories::Doctor(engine::GameObject& body) {
  Part(body, "HeadBand", {0, kHeadY + 0.12f, 0}, {0.52f, 0.05f, 0.52f}, kWhite, MeshKind::Cylinder);
  // A cylinder stands along Y, so 90 degrees about X turns its round face forward. The disc spans
  // z 0.25 to 0.29, and its back meets the band, whose radius is 0.26.
  Part(body, "HeadMirror", {0, kHeadY + 0.14f, 0.27f}, {0.16f, 0.04f, 0.16f}, kSilver, MeshKind::Cylinder, {90, 0, 0});
  // Each panel is 0.14 wide and centred 0.12 from the middle, which leaves a strip 0.10 wide
  // between them where the outfit shows.
  Part(body, "CoatLeft", {-0.12f, 1.05f, 0.2f}, {0.14f, 0.55f, 0.03f}, kWhite);
  Part(body, "CoatRight", {0.12f, 1.05f, 0.2f}, {0.14f, 0.55f, 0.03f}, kWhite);
}

void SkinAccessories::Firefighter(engine::GameObject& body) {
  Brim(body, kHeadTop - 0.1f, 0.68f, kRed);
  // The helmet spans 1.75 to 2.09, so the brim at 1.88 cuts through its lower half instead of
  // sitting under it.
  Part(body, "Helmet", {0, kHeadTop - 0.06f, 0}, {0.54f, 0.34f, 0.54f}, kRed, MeshKind::Sphere);
  Part(body, "Badge", {0, kHeadTop - 0.02f, 0.26f}, {0.12f, 0.12f, 0.03f}, kGold);
  Part(body, "Stripe", {0, 0.95f, 0}, {0.54f, 0.06f, 0.4f}, {0.95f, 0.95f, 0.4f, 1}, MeshKind::Cylinder);
}

void SkinAccessories::Astronaut(engine::GameObject& body) {
  // Centred on the head with radius 0.37, the bubble clears the head's top by 0.12 (2.10 against
  // 1.98).
  Part(body, "Bubble", {0, kHeadY, 0}, {0.74f, 0.74f, 0.74f}, kGlass, MeshKind::Sphere);
  // At this height, 1.45, the bubble has narrowed to a radius of about 0.24, so a collar of radius
  // 0.25 just closes around it.
  Part(body, "Collar", {0, kShoulderY + 0.1f, 0}, {0.5f, 0.08f, 0.5f}, kSilver, MeshKind::Cylinder);
  Part(body, "Backpack", {0, 1.15f, -0.3f}, {0.4f, 0.48f, 0.2f}, kSilver);
  Part(body, "Flag", {0.18f, 1.22f, 0.2f}, {0.12f, 0.08f, 0.02f}, {0.2f, 0.4f, 0.9f, 1});
}

// A tall pointed hat stacked from narrowing rings, a star on its tip and a long beard.
void SkinAccessories::Wizard(engine::GameObject& body) {
  const Color hat{0.35f, 0.2f, 0.62f, 1};
  Brim(body, kHeadTop - 0.08f, 0.76f, hat);
  for (int ring = 0; ring < 5; ++ring) {
    // Widths run 0.44, 0.36, 0.28, 0.20, 0.12. The step allows six rings at most: a seventh would
    // come out at a negative width.
    const float width = 0.44f - 0.08f * static_cast<float>(ring);
    // Rings rise by 0.12 but are 0.14 tall, so each overlaps the next by 0.02. Every ring also
    // shifts 0.02 back, which bends the hat to z -0.08 at the last one.
    Part(body, "Hat" + std::to_string(ring + 1), {0, kHeadTop + 0.12f * static_cast<float>(ring), -0.02f * ring},
         {width, 0.14f, width}, hat, MeshKind::Cylinder);
  }
  Part(body, "Star", {0, kHeadTop + 0.66f, -0.1f}, {0.12f, 0.12f, 0.12f}, kGold, MeshKind::Sphere);
  Part(body, "Beard", {0, kHeadY - 0.22f, 0.17f}, {0.28f, 0.36f, 0.16f}, kWhite, MeshKind::Sphere);
}

void SkinAccessories::Robot(engine::GameObject& body) {
  Part(body, "HeadBox", {0, kHeadY, 0}, {0.56f, 0.52f, 0.54f}, kSilver);
  // The face is built in layers: the head box ends at z 0.27, the screen spans 0.265 to 0.285 and
  // the eyes 0.28 to 0.30. Each starts inside the one behind it, so changing the box's depth means
  // moving all of them.
  Part(body, "Screen", {0, kHeadY + 0.02f, 0.275f}, {0.42f, 0.26f, 0.02f}, {0.15f, 0.2f, 0.25f, 1});
  Part(body, "EyeLeft", {-0.1f, kHeadY + 0.03f, 0.29f}, {0.08f, 0.08f, 0.02f}, {0.3f, 1.0f, 0.9f, 1}, MeshKind::Sphere);
  Part(body, "EyeRight", {0.1f, kHeadY + 0.03f, 0.29f}, {0.08f, 0.08f, 0.02f}, {0.3f, 1.0f, 0.9f, 1}, MeshKind::Sphere);
  // Its foot is at 2.10 - 0.11 = 1.99, exactly the top of the head box.
  Part(body, "Antenna", {0, kHeadTop + 0.12f, 0}, {0.03f, 0.22f, 0.03f}, kSilver, MeshKind::Cylinder);
  Part(body, "AntennaTip", {0, kHeadTop + 0.25f, 0}, {0.09f, 0.09f, 0.09f}, kRed, MeshKind::Sphere);
}

void SkinAccessories::Samurai(engine::GameObject& body) {
  const Color helmet{0.16f, 0.18f, 0.28f, 1};
  Part(body, "Kabuto", {0, kHeadY + 0.08f, -0.01f}, {0.6f, 0.46f, 0.6f}, helmet, MeshKind::Sphere);
  // Pushed 0.08 back, the guard reaches z -0.35 behind but only 0.19 in front, so it shelters the
  // neck without covering the face.
  Part(body, "NeckGuard", {0, kHeadY - 0.05f, -0.08f}, {0.66f, 0.1f, 0.54f}, helmet, MeshKind::Cylinder);
  // The opposite turns of this pair spread the crest into a V.
  Part(body, "CrestLeft", {-0.1f, kHeadTop + 0.1f, 0.22f}, {0.04f, 0.28f, 0.04f}, kGold, MeshKind::Box, {0, 0, 25});
  Part(body, "CrestRight", {0.1f, kHeadTop + 0.1f, 0.22f}, {0.04f, 0.28f, 0.04f}, kGold, MeshKind::Box, {0, 0, -25});
  Part(body, "Sash", {0, 1.0f, 0}, {0.52f, 0.08f, 0.38f}, kRed, MeshKind::Cylinder);
}

void SkinAccessories::Panda(engine::GameObject& body) {
  // A depth of half the width flattens the spheres into discs facing forward.
  Part(body, "EarLeft", {-0.19f, kHeadTop - 0.02f, 0}, {0.16f, 0.16f, 0.08f}, kBlack, MeshKind::Sphere);
  Part(body, "EarRight", {0.19f, kHeadTop - 0.02f, 0}, {0.16f, 0.16f, 0.08f}, kBlack, MeshKind::Sphere);
  Part(body, "PatchLeft", {-0.09f, kHeadY + 0.03f, 0.215f}, {0.12f, 0.14f, 0.04f}, kBlack, MeshKind::Sphere);
  Part(body, "PatchRight", {0.09f, kHeadY + 0.03f, 0.215f}, {0.12f, 0.14f, 0.04f}, kBlack, MeshKind::Sphere);
  Part(body, "Nose", {0, kHeadY - 0.05f, 0.25f}, {0.07f, 0.05f, 0.04f}, kBlack, MeshKind::Sphere);
  Part(body, "Belly", {0, 1.1f, 0.17f}, {0.32f, 0.36f, 0.08f}, kWhite, MeshKind::Sphere);
}

void SkinAccessories::Dragon(engine::GameObject& body) {
  const Color scales{0.2f, 0.62f, 0.3f, 1};
  Part(body, "HornLeft", {-0.12f, kHeadTop + 0.05f, -0.02f}, {0.06f, 0.2f, 0.06f}, kGold, MeshKind::Capsule,
       {-20, 0, 20});
  Part(body, "HornRight", {0.12f, kHeadTop + 0.05f, -0.02f}, {0.06f, 0.2f, 0.06f}, kGold, MeshKind::Capsule,
       {-20, 0, -20});
  // The square side of 0.14 by 0.14, turned 45 degrees about X, stands on its edge and gives a
  // pointed ridge reaching about 0.10 from its centre.
  Part(body, "Spine", {0, kHeadTop - 0.05f, -0.18f}, {0.06f, 0.14f, 0.14f}, {0.95f, 0.55f, 0.2f, 1}, MeshKind::Box,
       {45, 0, 0});
  // Tilted 60 degrees from upright, the 0.6 length covers about 0.52 along Z and 0.30 in height.
  Part(body, "Tail", {0, 0.62f, -0.45f}, {0.16f, 0.6f, 0.16f}, scales, MeshKind::Capsule, {-60, 0, 0});
  Part(body, "WingLeft", {-0.3f, 1.3f, -0.26f}, {0.4f, 0.3f, 0.03f}, {0.95f, 0.55f, 0.2f, 1}, MeshKind::Box,
       {0, 25, 20});
  Part(body, "WingRight", {0.3f, 1.3f, -0.26f}, {0.4f, 0.3f, 0.03f}, {0.95f, 0.55f, 0.2f, 1}, MeshKind::Box,
       {0, -25, -20});
}

void SkinAccessories::GoldKing(engine::GameObject& body) {
  Part(body, "CrownBand", {0, kHeadTop - 0.02f, 0}, {0.44f, 0.14f, 0.44f}, kGold, MeshKind::Cylinder);
  for (int point = 0; point < 5; ++point) {
    const float angle = glm::radians(72.0f * static_cast<float>(point));
    // Five points 72 degrees apart on a circle of radius 0.2, just inside the band's 0.22. Sine
    // feeds x and cosine feeds z, so point 0 is at the front (x 0, z 0.2), above the jewel, and
    // point 1 is at about (0.19, 0.06).
    Part(body, "CrownPoint" + std::to_string(point + 1),
         {0.2f * std::sin(angle), kHeadTop + 0.1f, 0.2f * std::cos(angle)}, {0.08f, 0.08f, 0.08f}, kGold,
         MeshKind::Sphere);
  }
  Part(body, "Jewel", {0, kHeadTop - 0.02f, 0.22f}, {0.07f, 0.07f, 0.03f}, kRed, MeshKind::Sphere);
  Part(body, "Cape", {0, 1.0f, -0.27f}, {0.62f, 0.9f, 0.04f}, kRed, MeshKind::Box, {-8, 0, 0});
  Part(body, "CapeCollar", {0, kShoulderY + 0.05f, -0.05f}, {0.6f, 0.1f, 0.45f}, kWhite, MeshKind::Cylinder);
}

void SkinAccessories::Alien(engine::GameObject& body) {
  const Color antenna{0.55f, 0.9f, 0.35f, 1};
  // Tilting by 15 degrees moves the tip 0.14 * sin 15 = 0.036 outwards, from x -0.1 to about
  // -0.136. The bulb is placed by hand at -0.14, so a new length or angle needs a new bulb
  // position.
  Part(body, "AntennaLeft", {-0.1f, kHeadTop + 0.12f, 0}, {0.03f, 0.28f, 0.03f}, antenna, MeshKind::Cylinder,
       {0, 0, 15});
  Part(body, "AntennaRight", {0.1f, kHeadTop + 0.12f, 0}, {0.03f, 0.28f, 0.03f}, antenna, MeshKind::Cylinder,
       {0, 0, -15});
  Part(body, "BulbLeft", {-0.14f, kHeadTop + 0.27f, 0}, {0.09f, 0.09f, 0.09f}, {1.0f, 0.4f, 0.8f, 1}, MeshKind::Sphere);
  Part(body, "BulbRight", {0.14f, kHeadTop + 0.27f, 0}, {0.09f, 0.09f, 0.09f}, {1.0f, 0.4f, 0.8f, 1}, MeshKind::Sphere);
  Part(body, "BigEyes", {0, kHeadY + 0.03f, 0.2f}, {0.34f, 0.13f, 0.12f}, kBlack, MeshKind::Sphere);
  Part(body, "Belt", {0, 0.9f, 0}, {0.5f, 0.06f, 0.38f}, {0.4f, 0.9f, 1.0f, 1}, MeshKind::Cylinder);
}

void SkinAccessories::Mecha(engine::GameObject& body) {
  const Color armour{0.3f, 0.33f, 0.4f, 1};
  Part(body, "Helm", {0, kHeadY + 0.02f, 0}, {0.58f, 0.5f, 0.56f}, armour);
  // Centred on the helm's front face (0.56 / 2 = 0.28), so half of the visor's 0.03 depth stands
  // out.
  Part(body, "Visor", {0, kHeadY + 0.03f, 0.28f}, {0.44f, 0.1f, 0.03f}, {1.0f, 0.2f, 0.15f, 1});
  Part(body, "FinLeft", {-0.3f, kHeadTop, 0}, {0.04f, 0.22f, 0.2f}, kGold, MeshKind::Box, {0, 0, 20});
  Part(body, "FinRight", {0.3f, kHeadTop, 0}, {0.04f, 0.22f, 0.2f}, kGold, MeshKind::Box, {0, 0, -20});
  // The plates run from 0.23 to 0.49 out from the middle, with their inner ends reaching in
  // towards the body.
  Part(body, "ShoulderLeft", {-0.36f, kShoulderY + 0.04f, 0}, {0.26f, 0.16f, 0.3f}, armour);
  Part(body, "ShoulderRight", {0.36f, kShoulderY + 0.04f, 0}, {0.26f, 0.16f, 0.3f}, armour);
  Part(body, "Core", {0, 1.15f, 0.2f}, {0.12f, 0.12f, 0.03f}, {0.3f, 0.9f, 1.0f, 1}, MeshKind::Sphere);
}
