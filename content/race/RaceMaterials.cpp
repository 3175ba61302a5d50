/*
 * Creates the race's materials and registers them by name. Lane and area materials are made on
 * first use and then shared, so templates that ask for one directly get the same object as those
 * that load it by path.
 */
#include "content/race/RaceMaterials.h"

#include <map>

#include "engine/platform/Resources.h"
#include "engine/render/Material.h"
#include "game/core/ResourcesData.h"
#include "game/core/ZorvResource.h"

namespace {

constexpr const char* kDropItemMaterial = "Character/Player 0";

// The walking surface of each area, as the gimmick zones and the fields' area floors show it.
const std::map<std::string, engine::Color>& AreaGroundColors() {
  static const std::map<std::string, engine::Color> colors{
      {"Park", {0.80f, 0.72f, 0.55f, 1}},    // a gravel path
      {"Beach", {0.96f, 0.88f, 0.66f, 1}},   // sand
      {"Snow", {0.93f, 0.96f, 1.0f, 1}},     // packed snow
      {"Desert", {0.90f, 0.66f, 0.40f, 1}},  // red sand
      {"City", {0.45f, 0.46f, 0.50f, 1}},    // asphalt
  };
  return colors;
}

void RegisterMaterial(const std::string& name, std::shared_ptr<engine::Material> material) {
  engine::Resources::Register<engine::Material>(
      ZorvResource::FullPath(std::string(ResourcesData::MaterialPath) + "/" + name), std::move(material));
}

}  // namespace

// Player id 1 gives "Player1" and id 3 gives "NPC3".
std::string RaceMaterials::LaneMaterialName(int playerId) {
  return playerId == 1 ? "Player1" : "NPC" + std::to_string(playerId);
}

const std::vector<std::shared_ptr<engine::Material>>& RaceMaterials::LaneColors() {
  static const std::vector<std::shared_ptr<engine::Material>> colors = [] {
    std::vector<std::shared_ptr<engine::Material>> made;
    // Ids count from 1 and the palette from 0, hence the minus one. The loop stops at kLaneCount,
    // so the palette must hold at least that many colours.
    for (int playerId = 1; playerId <= kLaneCount; ++playerId) {
      made.push_back(std::make_shared<engine::Material>(LaneMaterialName(playerId),
                                                        kLanePalette[static_cast<size_t>(playerId - 1)]));
    }
    return made;
  }();
  return colors;
}

std::shared_ptr<engine::Material> RaceMaterials::AreaGround(const std::string& areaName) {
  static std::map<std::string, std::shared_ptr<engine::Material>> made;
  // Looking up a new name leaves an empty slot, which is filled below. An unknown name gets the
  // neutral colour and is kept too, so asking again returns the same material.
  auto& material = made[areaName];
  if (!material) {
    const auto& colors = AreaGroundColors();
    const auto found = colors.find(areaName);
    material = std::make_shared<engine::Material>(
        areaName, found != colors.end() ? found->second : engine::Color{0.85f, 0.85f, 0.82f, 1});
  }
  return material;
}

void RaceMaterials::Register() {
  for (const auto& lane : LaneColors()) RegisterMaterial(lane->name(), lane);
  // This is a separate material with the user's colour, so changing the lane's material object
  // doesn't change it.
  RegisterMaterial(kDropItemMaterial, std::make_shared<engine::Material>("Player 0", kLanePalette[0]));
  for (const auto& [area, color] : AreaGroundColors()) RegisterMaterial(area, AreaGround(area));
}
