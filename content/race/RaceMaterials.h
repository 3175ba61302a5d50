#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Color.h"

namespace engine {
class Material;
}

// The race's materials, registered under "BuildIn/Materials/...":
//   "Player1"            the user's lane colour;
//   "NPC2" .. "NPC4"     the rivals' lane colours, by player id (a stage races at most four);
//   "Character/Player 0" the user's lane colour again, worn by every drop item;
//   "<area>"             the ground of a gimmick zone in each area ("Park", "Beach", ...).
// Gimmicks and items take the lane colours as their colour list, index player id - 1.
class RaceMaterials {
 public:
  static constexpr int kLaneCount = 4;
  // Bright, clearly different colours, so each runner's lane reads at a glance.
  static constexpr std::array<engine::Color, 5> kLanePalette{
      engine::Color{0.22f, 0.58f, 0.95f, 1}, engine::Color{0.96f, 0.40f, 0.52f, 1},
      engine::Color{1.0f, 0.78f, 0.28f, 1}, engine::Color{0.30f, 0.78f, 0.50f, 1},
      engine::Color{0.62f, 0.45f, 0.92f, 1}};

  static void Register();

  // The lane material name of a player id: "Player1" for the user, "NPC<id>" for a rival.
  static std::string LaneMaterialName(int playerId);
  // The lane colours in player-id order (index 0 is the user's), the same objects as registered.
  static const std::vector<std::shared_ptr<engine::Material>>& LaneColors();
  static const std::shared_ptr<engine::Material>& UserLaneColor() { return LaneColors().front(); }
  // The ground of a gimmick zone in an area; a neutral path for a name that is no area.
  static std::shared_ptr<engine::Material> AreaGround(const std::string& areaName);
};
