/*
 * Registers one prefab per character skin, driven by two tables: one for full bodies, one for
 * small objects. Each table entry is captured by a builder that fills an empty root with a `Skin`
 * component and then the model. The same tables also supply the list of names, so a new entry is
 * registered and listed without further edits. The builders refer back to the tables instead of
 * copying them, which is why the tables are static and constant.
 */
#include "content/race/SkinTemplates.h"

#include <functional>
#include <memory>

#include <glm/vec3.hpp>

#include "content/race/ItemLooks.h"
#include "content/race/RaceMaterials.h"
#include "content/race/SkinAccessories.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/platform/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/ResourcesData.h"
#include "game/core/ZorvResource.h"
#include "game/race/view/Skin.h"

namespace {

using engine::Color;
using Dress = std::function<void(engine::GameObject&)>;

// A body skin: outfit and skin colours, its build (width, height, depth) and what it wears.
struct BodyLook {
  // Used as the last part of the resource path, the prefab's name and the prefix of the material
  // names, so it must be unique within both tables.
  const char* name;
  Color outfit;
  Color skin;
  // Becomes the body's local scale, so 1.1 means ten percent larger on that axis.
  glm::vec3 build;
  // Must hold a function: it is called without a check, and an empty std::function throws.
  Dress dress;
};

const Color kTone{1.0f, 0.84f, 0.70f, 1};
const Color kTan{0.86f, 0.64f, 0.46f, 1};
const Color kDeep{0.62f, 0.42f, 0.30f, 1};
const glm::vec3 kRegular{1.0f, 1.0f, 1.0f};
const glm::vec3 kStocky{1.1f, 0.95f, 1.1f};
const glm::vec3 kSlender{0.92f, 1.05f, 0.92f};
const glm::vec3 kTall{0.98f, 1.08f, 0.98f};
const glm::vec3 kBig{1.12f, 1.04f, 1.12f};

const std::vector<BodyLook>& BodyLooks() {
  // Built on the first call and kept until the program ends. The registered builders hold
  // references to these entries, so the vector must neither be changed nor returned by value.
  static const std::vector<BodyLook> looks{
      {"SkinBasic", {0.95f, 0.55f, 0.2f, 1}, kTone, kRegular, SkinAccessories::Basic},
      {"SkinSporty", {0.9f, 0.2f, 0.25f, 1}, kTan, kSlender, SkinAccessories::Sporty},
      {"SkinChef", {0.96f, 0.96f, 0.94f, 1}, kTone, kStocky, SkinAccessories::Chef},
      {"SkinPirate", {0.55f, 0.12f, 0.15f, 1}, kTan, kStocky, SkinAccessories::Pirate},
      {"SkinNinja", {0.15f, 0.15f, 0.2f, 1}, kTone, kSlender, SkinAccessories::Ninja},
      {"SkinCowboy", {0.62f, 0.42f, 0.25f, 1}, kTan, kTall, SkinAccessories::Cowboy},
      {"SkinDiver", {0.1f, 0.3f, 0.45f, 1}, kTone, kSlender, SkinAccessories::Diver},
      {"SkinKnight", {0.66f, 0.68f, 0.74f, 1}, kTone, kStocky, SkinAccessories::Knight},
      {"SkinDoctor", {0.55f, 0.85f, 0.78f, 1}, kDeep, kTall, SkinAccessories::Doctor},
      {"SkinFirefighter", {0.85f, 0.65f, 0.2f, 1}, kTan, kBig, SkinAccessories::Firefighter},
      {"SkinAstronaut", {0.93f, 0.93f, 0.96f, 1}, kTone, kBig, SkinAccessories::Astronaut},
      {"SkinWizard", {0.42f, 0.25f, 0.7f, 1}, kTone, kTall, SkinAccessories::Wizard},
      {"SkinRobot", {0.6f, 0.64f, 0.7f, 1}, {0.55f, 0.7f, 0.8f, 1}, kStocky, SkinAccessories::Robot},
      {"SkinSamurai", {0.2f, 0.25f, 0.5f, 1}, kDeep, kRegular, SkinAccessories::Samurai},
      {"SpecialPanda", {0.15f, 0.15f, 0.17f, 1}, {0.98f, 0.98f, 0.98f, 1}, kBig, SkinAccessories::Panda},
      {"SpecialDragon", {0.2f, 0.62f, 0.3f, 1}, {0.45f, 0.8f, 0.4f, 1}, kBig, SkinAccessories::Dragon},
      {"SpecialGoldKing", {1.0f, 0.78f, 0.2f, 1}, kTone, kStocky, SkinAccessories::GoldKing},
      {"SpecialAlien", {0.75f, 0.78f, 0.85f, 1}, {0.55f, 0.9f, 0.45f, 1}, kSlender, SkinAccessories::Alien},
      {"SpecialMecha", {0.35f, 0.38f, 0.46f, 1}, {0.55f, 0.6f, 0.68f, 1}, kBig, SkinAccessories::Mecha},
  };
  return looks;
}

// An object skin has no outfit, skin tone or build; its function makes the whole model on the
// root.
struct ItemLook {
  const char* name;
  Dress build;
};

const std::vector<ItemLook>& ItemSkinLooks() {
  static const std::vector<ItemLook> looks{
      {"ItemDumbbell", ItemLooks::Dumbbell}, {"ItemBanana", ItemLooks::Banana}, {"ItemDonut", ItemLooks::Donut},
      {"ItemStar", ItemLooks::Star},         {"ItemHeart", ItemLooks::Heart},   {"ItemGem", ItemLooks::Gem},
      {"ItemBurger", ItemLooks::Burger},     {"ItemCrown", ItemLooks::Crown},
  };
  return looks;
}

void RegisterSkin(const std::string& name, engine::Prefab::Builder builder) {
  // The path joins the skin folder, a slash and the name before it is made full; looking a skin up
  // needs the same path.
  engine::Resources::Register<engine::Prefab>(ZorvResource::FullPath(std::string(ResourcesData::SkinPath) + "/" + name),
                                              std::make_shared<engine::Prefab>(name, std::move(builder)));
}

// The body a character wears. Its materials are the outfit, the skin and, third, the lane
// colour that a rival's presenter replaces with its own.
void BuildBody(engine::GameObject& root, const BodyLook& look) {
  root.AddComponent<Skin>();
  engine::GameObject* body = root.AddChild("Body");
  // The scale sits on the child and not on the root, so the root's own transform stays free while
  // the accessories added below stretch with the build.
  body->transform()->SetLocalScale(look.build);
  auto* renderer = body->AddComponent<engine::SkinnedMeshRenderer>();
  // The order is a contract: 0 is the outfit, 1 the skin, 2 the lane colour. Reordering would make
  // a rival's colour land on the wrong part.
  renderer->SetSharedMaterials({std::make_shared<engine::Material>(std::string(look.name) + "Outfit", look.outfit),
                                std::make_shared<engine::Material>(std::string(look.name) + "Skin", look.skin),
                                RaceMaterials::UserLaneColor()});
  look.dress(*body);
}

}  // namespace

void SkinTemplates::Register() {
  for (const BodyLook& look : BodyLooks()) {
    // `look` is itself a reference to an element of the static table, so the captured reference
    // outlives this loop. Looping by value would leave every builder with a dangling reference.
    RegisterSkin(look.name, [&look](engine::GameObject& root) { BuildBody(root, look); });
  }
  for (const ItemLook& look : ItemSkinLooks()) {
    RegisterSkin(look.name, [&look](engine::GameObject& root) {
      // There is no "Body" child here, so the parts hang directly on the root.
      root.AddComponent<Skin>();
      look.build(root);
    });
  }
}

std::vector<std::string> SkinTemplates::Names() {
  std::vector<std::string> names;
  // Bodies come first and objects second, matching the order of registration. This reads the
  // tables directly and works before anything is registered.
  for (const BodyLook& look : BodyLooks()) names.emplace_back(look.name);
  for (const ItemLook& look : ItemSkinLooks()) names.emplace_back(look.name);
  return names;
}
