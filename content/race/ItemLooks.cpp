/*
 * Builds each item look from a handful of primitive meshes with plain colours. The methods add
 * their parts through one helper and place them around a common item height, so a look moves as a
 * whole when that height changes. The order of calls matters: the first part added is the one that
 * takes the owner's colour, so a detail put before it would be painted instead.
 */
#include "content/race/ItemLooks.h"

#include <cmath>
#include <string>

#include <glm/trigonometric.hpp>

#include "content/race/ShapeBuilder.h"
#include "content/race/SkinTemplates.h"
#include "engine/core/GameObject.h"

namespace {

using engine::Color;
using engine::MeshKind;

// The root stands on the ground, so every part's height is written as an offset from this one.
constexpr float kY = SkinTemplates::kItemHeight;
// Before its owner is known an item shows the user's colour.
const Color kMainDefault{0.22f, 0.58f, 0.95f, 1};
const Color kWhite{0.97f, 0.97f, 0.97f, 1};
const Color kDark{0.25f, 0.25f, 0.28f, 1};

// The name serves both the part and its material. The turn comes last here so that upright parts
// can leave it out, while AddTurnedShape expects it before the material.
engine::GameObject* Part(engine::GameObject& root, const std::string& name, glm::vec3 centre, glm::vec3 size,
                         const Color& color, MeshKind kind = MeshKind::Box, glm::vec3 euler = glm::vec3(0.0f)) {
  return ShapeBuilder::AddTurnedShape(root, name, centre, size, euler, ShapeBuilder::MaterialOf(name, color), kind);
}

}  // namespace

// A cylinder stands upright by default, so the quarter turn about z lays the grip along x and
// makes the plates face sideways. The grip reaches 0.31 to each side and the plates cover 0.24 to
// 0.36, so its ends stay hidden inside them.
void ItemLooks::Dumbbell(engine::GameObject& root) {
  Part(root, "Grip", {0, kY, 0}, {0.16f, 0.62f, 0.16f}, kMainDefault, MeshKind::Cylinder, {0, 0, 90});
  for (const float side : {-1.0f, 1.0f}) {
    Part(root, side < 0 ? "PlateLeft" : "PlateRight", {side * 0.3f, kY, 0}, {0.36f, 0.12f, 0.36f}, kDark,
         MeshKind::Cylinder, {0, 0, 90});
  }
}

void ItemLooks::Banana(engine::GameObject& root) {
  Part(root, "Fruit", {0, kY, 0}, {0.2f, 0.62f, 0.2f}, kMainDefault, MeshKind::Capsule, {0, 0, 60});
  Part(root, "Bend", {0.2f, kY + 0.13f, 0}, {0.17f, 0.3f, 0.17f}, kMainDefault, MeshKind::Capsule, {0, 0, 20});
  Part(root, "Stem", {0.26f, kY + 0.3f, 0}, {0.06f, 0.1f, 0.06f}, {0.45f, 0.3f, 0.15f, 1}, MeshKind::Cylinder);
  Part(root, "Tip", {-0.27f, kY - 0.15f, 0}, {0.06f, 0.06f, 0.06f}, {0.35f, 0.22f, 0.12f, 1}, MeshKind::Sphere);
}

void ItemLooks::Donut(engine::GameObject& root) {
  Part(root, "Icing", {0, kY + 0.05f, 0}, {0.6f, 0.08f, 0.6f}, kMainDefault, MeshKind::Cylinder, {70, 0, 0});
  Part(root, "Dough", {0, kY, -0.02f}, {0.66f, 0.14f, 0.66f}, {0.85f, 0.62f, 0.35f, 1}, MeshKind::Cylinder, {70, 0, 0});
  Part(root, "Hole", {0, kY + 0.06f, 0.05f}, {0.2f, 0.09f, 0.2f}, {0.55f, 0.38f, 0.2f, 1}, MeshKind::Cylinder,
       {70, 0, 0});
  // Five sprinkles sit 72 degrees apart on a flattened ring, 0.2 wide to each side but only 0.07
  // up and down. The first, at 20 degrees, lands at x = 0.188 and 0.044 above kY. Each is turned
  // 40 degrees further than the last so they look scattered.
  for (int sprinkle = 0; sprinkle < 5; ++sprinkle) {
    const float angle = glm::radians(72.0f * static_cast<float>(sprinkle) + 20.0f);
    Part(root, "Sprinkle" + std::to_string(sprinkle + 1),
         {0.2f * std::cos(angle), kY + 0.2f * std::sin(angle) * 0.35f + 0.02f, 0.12f}, {0.08f, 0.025f, 0.025f}, kWhite,
         MeshKind::Box, {0, 0, 40.0f * sprinkle});
  }
}

void ItemLooks::Star(engine::GameObject& root) {
  // The square turned by 45 degrees reaches about 0.3 from its centre, and the rays reach 0.39.
  // The rays are thinner than the body and stay inside its depth, so only their tips show.
  Part(root, "Body", {0, kY, 0}, {0.42f, 0.42f, 0.16f}, kMainDefault, MeshKind::Box, {0, 0, 45});
  Part(root, "RayUp", {0, kY, -0.01f}, {0.12f, 0.78f, 0.12f}, kWhite, MeshKind::Box);
  Part(root, "RayAcross", {0, kY, -0.01f}, {0.78f, 0.12f, 0.12f}, kWhite, MeshKind::Box);
}

// A heart balloon: the balloon with a white heart on its face, on a string.
void ItemLooks::Heart(engine::GameObject& root) {
  // The balloon is 0.5 deep, so its front lies at z = 0.25. The heart's pieces are centred there,
  // half sunk into the surface: two balls for the lobes and a turned box for the point.
  Part(root, "Balloon", {0, kY + 0.05f, 0}, {0.56f, 0.6f, 0.5f}, kMainDefault, MeshKind::Sphere);
  Part(root, "HeartLeft", {-0.06f, kY + 0.1f, 0.25f}, {0.13f, 0.13f, 0.04f}, kWhite, MeshKind::Sphere);
  Part(root, "HeartRight", {0.06f, kY + 0.1f, 0.25f}, {0.13f, 0.13f, 0.04f}, kWhite, MeshKind::Sphere);
  Part(root, "HeartPoint", {0, kY + 0.04f, 0.25f}, {0.12f, 0.12f, 0.03f}, kWhite, MeshKind::Box, {0, 0, 45});
  Part(root, "String", {0, kY - 0.38f, 0}, {0.02f, 0.28f, 0.02f}, kWhite, MeshKind::Cylinder);
}

void ItemLooks::Gem(engine::GameObject& root) {
  // Turning the cube about two axes hides its flat faces and makes it read as a cut stone.
  Part(root, "Stone", {0, kY, 0}, {0.4f, 0.4f, 0.4f}, kMainDefault, MeshKind::Box, {45, 0, 45});
  Part(root, "Glint", {0.1f, kY + 0.14f, 0.2f}, {0.08f, 0.08f, 0.08f}, kWhite, MeshKind::Sphere);
  Part(root, "Sparkle", {-0.22f, kY + 0.26f, 0.1f}, {0.06f, 0.06f, 0.06f}, kWhite, MeshKind::Sphere);
}

void ItemLooks::Burger(engine::GameObject& root) {
  // The top bun must come first to be the main part, although the stack is built downwards from
  // it. Neighbouring layers overlap slightly, so no gap shows between them.
  Part(root, "TopBun", {0, kY + 0.12f, 0}, {0.62f, 0.3f, 0.62f}, kMainDefault, MeshKind::Sphere);
  Part(root, "Lettuce", {0, kY - 0.02f, 0}, {0.66f, 0.05f, 0.66f}, {0.35f, 0.75f, 0.3f, 1}, MeshKind::Cylinder);
  Part(root, "Patty", {0, kY - 0.08f, 0}, {0.6f, 0.1f, 0.6f}, {0.42f, 0.24f, 0.14f, 1}, MeshKind::Cylinder);
  Part(root, "BottomBun", {0, kY - 0.18f, 0}, {0.6f, 0.12f, 0.6f}, {0.92f, 0.7f, 0.4f, 1}, MeshKind::Cylinder);
  Part(root, "Seed", {0.08f, kY + 0.26f, 0.08f}, {0.05f, 0.03f, 0.03f}, kWhite, MeshKind::Sphere);
}

void ItemLooks::Crown(engine::GameObject& root) {
  Part(root, "Band", {0, kY - 0.05f, 0}, {0.56f, 0.24f, 0.56f}, kMainDefault, MeshKind::Cylinder);
  for (int point = 0; point < 5; ++point) {
    // Sine goes to x and cosine to z, so the first point, at angle 0, faces the front, right above
    // the jewel.
    const float angle = glm::radians(72.0f * static_cast<float>(point));
    Part(root, "Point" + std::to_string(point + 1), {0.24f * std::sin(angle), kY + 0.14f, 0.24f * std::cos(angle)},
         {0.1f, 0.1f, 0.1f}, {1.0f, 0.82f, 0.25f, 1}, MeshKind::Sphere);
  }
  Part(root, "Jewel", {0, kY - 0.04f, 0.28f}, {0.1f, 0.1f, 0.04f}, {0.9f, 0.15f, 0.2f, 1}, MeshKind::Sphere);
}

void ItemLooks::PowerBall(engine::GameObject& root) {
  Part(root, "Ball", {0, kY, 0}, {0.5f, 0.5f, 0.5f}, kMainDefault, MeshKind::Sphere);
  // The glint's centre lies 0.238 from the ball's, just under the radius of 0.25, so only a small
  // cap of it shows.
  Part(root, "Glint", {0.1f, kY + 0.12f, 0.18f}, {0.12f, 0.12f, 0.06f}, kWhite, MeshKind::Sphere);
}
