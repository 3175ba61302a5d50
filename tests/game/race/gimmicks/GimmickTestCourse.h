#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/entity/BgEntity.h"
#include "game/race/gimmicks/Gimmick.h"
#include "game/race/gimmicks/breakwall/BreakWallGimmick.h"
#include "game/race/gimmicks/breakwall/BreakWallTrigger.h"
#include "game/race/gimmicks/pushwall/PushWallGimmick.h"
#include "game/race/gimmicks/pushwall/WallTrigger.h"
#include "game/race/gimmicks/swim/SwimGimmick.h"
#include "game/race/gimmicks/swim/SwimTrigger.h"
#include "game/race/gimmicks/tricycle/TricycleGimmick.h"
#include "game/race/gimmicks/tricycle/TricycleTrigger.h"
#include "game/race/gimmicks/vegetable/VegetableGimmick.h"
#include "game/race/gimmicks/vegetable/VegetableTrigger.h"
#include "game/race/gimmicks/weight/WeightGimmick.h"
#include "game/race/gimmicks/weight/WeightTrigger.h"

// Minimal gimmicks along +Z, one lane wide, for the trigger rules. Every box face sits half-way
// between the 0.25-unit steps of a test walker, so no contact begins on a tie.
//
//   local z: kSensorZ hide-start sensor, 0 Start, 0.125.. the gimmick's volume, kLength End
class GimmickTestCourse {
 public:
  static constexpr float kLength = 9.25f;
  // The tricycle's saddle sits off the lane centre, to show the character being put onto it.
  static constexpr float kSaddleX = 0.3f;
  // Far enough before the start that a rival walking at test speed is past its 1 s blackout.
  static constexpr float kSensorZ = -14.125f;

  // Lane colours for up to four characters.
  static std::vector<std::shared_ptr<engine::Material>> LaneColors() {
    std::vector<std::shared_ptr<engine::Material>> colors;
    for (const char* name : {"Player 1", "NPC2", "NPC3", "NPC4"})
      colors.push_back(std::make_shared<engine::Material>(name));
    return colors;
  }

  static engine::GameObject* Box(engine::GameObject& parent, const std::string& name, glm::vec3 at, glm::vec3 size,
                                 bool isTrigger) {
    engine::GameObject* object = parent.AddChild(name);
    object->transform()->SetLocalPosition(at);
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->size = size;
    box->isTrigger = isTrigger;
    object->AddComponent<engine::MeshRenderer>();
    return object;
  }

  // The parts every gimmick has; the kind's own parts are added by the builders below.
  template <class G>
  static G* Frame(const std::string& name, glm::vec3 at) {
    engine::GameObject* root = engine::GameObject::Create(name);
    root->transform()->SetPosition(at);
    auto* gimmick = root->AddComponent<G>();
    gimmick->_colors = LaneColors();
    gimmick->_ground = root->AddChild("Ground")->AddComponent<engine::MeshRenderer>();
    engine::GameObject* start = Box(*root, "Start", {0, 1, 0}, {2, 2, 0.25f}, true);
    start->SetTag("Start");
    gimmick->Start = start;
    engine::GameObject* end = Box(*root, "End", {0, 1, kLength}, {2, 2, 0.25f}, true);
    end->SetTag("End");
    gimmick->End = end;
    gimmick->_hideStartSenser =
        Box(*root, "HideStartSensor", {0, 1, kSensorZ}, {2, 2, 0.25f}, true)->template GetComponent<engine::Collider>();
    return gimmick;
  }

  static Gimmick* Swim(glm::vec3 at) {
    auto* gimmick = Frame<SwimGimmick>("Swim", at);
    Box(*gimmick->gameObject(), "Water", {0, 1, 4.625f}, {2, 2, 9}, true)->AddComponent<SwimTrigger>();
    return gimmick;
  }
  static Gimmick* Tricycle(glm::vec3 at) {
    auto* gimmick = Frame<TricycleGimmick>("Tricycle", at);
    engine::GameObject* ride = Box(*gimmick->gameObject(), "Tricycle", {kSaddleX, 1, 4.625f}, {2, 2, 9}, true);
    ride->AddComponent<TricycleTrigger>();
    gimmick->_tricycle = ride->GetComponent<engine::MeshRenderer>();
    return gimmick;
  }
  static Gimmick* PushWall(glm::vec3 at) {
    auto* gimmick = Frame<PushWallGimmick>("PushWall", at);
    engine::GameObject* wall = Box(*gimmick->gameObject(), "Wall", {0, 1, 0.625f}, {2, 2, 1}, true);
    wall->AddComponent<WallTrigger>();
    gimmick->_wall = wall;
    return gimmick;
  }
  static Gimmick* Vegetable(glm::vec3 at) {
    auto* gimmick = Frame<VegetableGimmick>("Vegetable", at);
    Box(*gimmick->gameObject(), "Carrot", {0.4f, 0, 2.125f}, {1.5f, 2, 0.5f}, true)->AddComponent<VegetableTrigger>();
    return gimmick;
  }
  static Gimmick* Weight(glm::vec3 at) {
    auto* gimmick = Frame<WeightGimmick>("Weight", at);
    engine::GameObject* weight = gimmick->gameObject()->AddChild("Barbell");
    weight->AddComponent<engine::MeshRenderer>();
    gimmick->_weights = {weight->GetComponent<engine::MeshRenderer>()};
    Box(*weight, "LiftSpot", {0, 1, 1.125f}, {2, 2, 2}, true)->AddComponent<WeightTrigger>();
    return gimmick;
  }
  static Gimmick* BreakWall(glm::vec3 at) {
    auto* gimmick = Frame<BreakWallGimmick>("BreakWall", at);
    engine::GameObject* wall = Box(*gimmick->gameObject(), "BreakWall", {0, 1, 1.625f}, {2, 2, 1}, true);
    wall->AddComponent<BreakWallTrigger>();
    engine::GameObject* piece = Box(*wall, "Piece", {0, 0, 0.75f}, {2, 2, 0.5f}, false);
    gimmick->_walls = {piece->GetComponent<engine::MeshRenderer>()};
    return gimmick;
  }

  static BgEntity Noon() {
    BgEntity bg;
    bg.Id = 1;
    bg.Name = "Noon";
    return bg;
  }
};
