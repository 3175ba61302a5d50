/*
 * Puts a race stage together from the game's templates, without the game's own flow. BuildCourse
 * lays out the light, background, field, items and gimmicks, and AddRunner and AddFollowCamera add
 * the rest one at a time. Items, gimmicks and runners all find their lanes through one table of
 * lane owners, so a change there moves them together. A template that cannot be loaded is left out
 * rather than reported, and without the field BuildCourse stops early.
 */
#include "RaceStageScene.h"

#include <algorithm>
#include <array>
#include <optional>

#include "content/race/CharacterAnimator.h"
#include "content/race/CourseGeometryTemplate.h"
#include "content/race/RaceMaterials.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/ZorvResource.h"
#include "game/data/entity/BgEntity.h"
#include "game/data/entity/SkinEntity.h"
#include "game/ingame/CourseGeometry.h"
#include "game/race/gimmicks/Gimmick.h"
#include "game/race/item/Item.h"

namespace {

// The shipped growth per item: the body's scale and its blend-shape weight.
constexpr float kScalePerItem = 0.02f;
constexpr float kMusclePerItem = 2.0f;
// Reached at 50 items, since 1 + 0.02 * 50 = 2. The blend-shape weight, 100 - 2 * items, gets to 0
// at the same count.
constexpr float kMaxScale = 2.0f;
// The gimmicks stand at this z, with the field placed at 0.
constexpr float kFieldLength = 25.0f;
// The shipped follow camera: its offset from the user and its turn.
const glm::vec3 kFollowOffset{0.0f, 10.0f, -12.0f};
// From 10 up and 12 back, the middle of the view drops 12 * tan(35) = 8.4 on the way to the target
// and passes about 1.6 above it.
constexpr float kFollowPitch = 35.0f;
// Lanes from left to right: the user runs in the second.
constexpr std::array<int, RaceStageScene::kLaneCount> kLaneOwners{2, 1, 3, 4};

// Puts a copy of a template at a world position, unturned (glm takes w first). The parent is set
// afterwards with the world place kept, so the position means the same with or without one.
// Returns null when the template cannot be loaded.
engine::GameObject* Place(const std::string& path, glm::vec3 at, engine::Transform* parent = nullptr) {
  auto prefab = ZorvResource::LoadGameObject(path, ZorvResource::LoadType::BuildIn);
  if (!prefab) return nullptr;
  engine::GameObject* placed = engine::Object::Instantiate(*prefab, at, glm::quat(1, 0, 0, 0));
  if (parent != nullptr) placed->transform()->SetParent(parent, true);
  return placed;
}

BgEntity Park() {
  BgEntity park;
  park.Name = "Park";
  return park;
}

}  // namespace

// Turns a player id into its lane's index and then its x. Player 2 has index 0, the leftmost, and
// player 1 has index 1. The id has to be one from the table: for any other the search ends at 4,
// one past the last lane.
float RaceStageScene::LaneX(int playerId) {
  const auto lane = std::find(kLaneOwners.begin(), kLaneOwners.end(), playerId) - kLaneOwners.begin();
  return CourseGeometryTemplate::Shipped().LaneX(static_cast<int>(lane), kLaneCount);
}

void RaceStageScene::ShowFieldItems(engine::GameObject& field) {
  int next = 0;
  for (Item* item : field.GetComponentsInChildren<Item>()) {
    item->Init(kLaneCount, 1, std::nullopt, 1);
    // Each lane's runner gets the items in its own lane, as the stage shares them out.
    const float x = item->transform()->position().x;
    // Owners dealt out in turn are only the starting value. The search below replaces it with the
    // owner of the nearest lane, and on a tie the lane further left wins because the comparison is
    // strict.
    int owner = kLaneOwners[static_cast<size_t>(next++ % kLaneCount)];
    float nearest = 1e9f;
    for (const int id : kLaneOwners) {
      if (std::abs(LaneX(id) - x) < nearest) nearest = std::abs(LaneX(id) - x), owner = id;
    }
    // The owner is set before the item is shown, because the item is to appear as its owner's.
    item->PlayerId = owner;
    item->ShowItem();
  }
}

// The names go to the lanes from left to right, so the first one lands in player 2's lane. Names
// beyond the fourth are ignored, and a shorter list leaves the lanes on the right empty.
void RaceStageScene::BuildCourse(const std::vector<std::string>& gimmicks) {
  engine::GameObject* sun = engine::GameObject::Create("Sun");
  sun->transform()->SetEulerAngles({50.0f, -35.0f, 0.0f});
  sun->AddComponent<engine::Light>()->intensity = 0.95f;
  Place("Prefabs/Bg/Park", {0, 0, 0});
  engine::GameObject* field = Place("Prefabs/Field/Field01", {0, 0, 0});
  if (field == nullptr) return;
  if (engine::Transform* look = field->transform()->Find("Park")) look->gameObject()->SetActive(true);
  ShowFieldItems(*field);
  const BgEntity park = Park();
  for (size_t lane = 0; lane < gimmicks.size() && lane < kLaneOwners.size(); ++lane) {
    const int owner = kLaneOwners[lane];
    engine::GameObject* gimmick = Place("Prefabs/Gimmick/" + gimmicks[lane], {LaneX(owner), 0, kFieldLength});
    if (gimmick == nullptr) continue;
    if (auto* kind = gimmick->GetComponent<Gimmick>()) kind->Init(owner, 1, park);
  }
}

// The root carries the animator, and the skin and effect hang below it. The root is returned even
// if the skin could not be loaded.
engine::GameObject* RaceStageScene::AddRunner(const Runner& runner) {
  engine::GameObject* root = engine::GameObject::Create("Runner " + runner.skin);
  root->transform()->SetPosition(runner.position);
  auto* animator = root->AddComponent<engine::Animator>(CharacterAnimator::Controller());
  engine::GameObject* skin = Place("Prefabs/Skin/" + runner.skin, runner.position, root->transform());
  if (skin != nullptr) {
    // With 25 items the scale is 1.5 and the weight below is 50.
    skin->transform()->SetLocalScale(glm::vec3(std::min(1.0f + kScalePerItem * runner.items, kMaxScale)));
    if (auto* body = skin->GetComponentInChildren<engine::SkinnedMeshRenderer>()) {
      body->SetBlendShapeWeight(0, 100.0f - kMusclePerItem * runner.items);
      // This is a copy, so the change reaches the body only through SetSharedMaterials. The third
      // slot takes the lane colour, and the list is lengthened first if the body has fewer.
      auto materials = body->sharedMaterials();
      materials.resize(std::max<size_t>(materials.size(), 3));
      // Lane colours count from 1 like the player ids, so a value of 0 would index out of range.
      materials[2] = RaceMaterials::LaneColors()[static_cast<size_t>(runner.laneColor - 1)];
      body->SetSharedMaterials(std::move(materials));
    }
  }
  // Played only once the skin is in place under the root, and from time 0 so that every run starts
  // alike.
  animator->Play(runner.state, 0, 0.0f);
  if (!runner.effect.empty()) Place("Prefabs/Effect/" + runner.effect, runner.position, root->transform());
  return root;
}

// For a target at z 10 the camera stands at z -2, 10 above it.
engine::Camera* RaceStageScene::AddFollowCamera(const glm::vec3& target) {
  engine::GameObject* eye = engine::GameObject::Create("Main Camera");
  eye->SetTag(engine::Camera::MainCameraTag);
  eye->transform()->SetPosition(target + kFollowOffset);
  eye->transform()->SetEulerAngles({kFollowPitch, 0.0f, 0.0f});
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->farClipPlane = 400.0f;
  camera->backgroundColor = {0.53f, 0.79f, 0.98f, 1.0f};
  return camera;
}

// The user's runner comes first and the others are spread from 0.5 behind to 5 ahead. The dragon
// shares player 3's lane with the chef, and both are shifted left of its centre by different
// amounts. The item counts stay below 50, where growth is capped, so the sizes differ visibly.
std::vector<RaceStageScene::Runner> RaceStageScene::RaceInFullSwing() {
  return {
      {"SkinBasic", "Run", 12, {LaneX(1), 0, kUserZ}, 1, "Marker"},
      {"SkinPirate", "Run", 25, {LaneX(2), 0, kUserZ + 2.5f}, 2, "Smoke"},
      {"SkinChef", "Run", 6, {LaneX(3) - 0.8f, 0, kUserZ + 5.0f}, 3, ""},
      {"SpecialDragon", "FallDown", 0, {LaneX(3) - 0.2f, 0, kUserZ - 0.5f}, 3, ""},
      {"SkinWizard", "Run", 40, {LaneX(4), 0, kUserZ + 3.0f}, 4, ""},
  };
}
