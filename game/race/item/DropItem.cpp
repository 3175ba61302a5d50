/*
 * Gives a dropped item its look and moves it through one round of falling and being collected.
 * Init comes first, since it builds the look and finds the collider that the other methods switch.
 * Scatter then throws the item onto the ground, and GetItem flies it into a collector and
 * deactivates it until the next Scatter.
 */
#include "game/race/item/DropItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/ResourcesData.h"
#include "game/core/ZorvResource.h"
#include "game/data/entity/SkinEntity.h"

namespace {

constexpr float kFlightSeconds = 0.65f;
constexpr float kFlightHeight = 3.0f;
const glm::vec3 kFlightEnd{0.0f, 1.0f, 0.0f};
constexpr float kJumpHeight = 3.0f;
// The user's lane colour: every drop item shows it, whoever dropped it.
constexpr const char* kDropItemMaterial = "Character/Player 0";

// 1 to 2 units, to either side.
float RandomScatterOffset() {
  // Distance and side are drawn separately, so a draw of 1.5 lands at +1.5 or -1.5 and no offset
  // is smaller than 1 unit.
  const float distance = engine::Random::Range(1.0f, 2.0f);
  const float side = engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
  return distance * side;
}

}  // namespace

DropItem::DropItem() { SkipFrameCallbacks(); }

void DropItem::Init(const std::optional<SkinEntity>& skin) {
  if (skin) {
    if (auto look = ZorvResource::LoadGameObject(std::string(ResourcesData::SkinPath) + "/" + skin->Name,
                                                 ZorvResource::LoadType::BuildIn)) {
      engine::Object::Instantiate(*look, transform());
    }
  }
  auto userColor = ZorvResource::LoadMaterial(std::string(ResourcesData::MaterialPath) + "/" + kDropItemMaterial,
                                              ZorvResource::LoadType::BuildIn);
  if (auto* renderer = GetComponentInChildren<engine::MeshRenderer>(true); renderer && userColor) {
    auto materials = renderer->sharedMaterials();
    // An empty list gets one slot so that index 0 exists; in a longer list the other materials are
    // kept.
    if (materials.empty()) materials.resize(1);
    materials[0] = std::move(userColor);
    renderer->SetSharedMaterials(std::move(materials));
  }
  // Searched after the look is attached, so a collider that comes with it is found too. Without
  // one, SetColliderActive does nothing.
  _collider = GetComponentInChildren<engine::Collider>(true);
}

void DropItem::SetColliderActive(bool active) {
  if (_collider) _collider->SetEnabled(active);
}

void DropItem::Scatter(const glm::vec3& characterPosition) {
  engine::Transform* self = transform();
  self->SetPosition(characterPosition);
  gameObject()->SetActive(true);
  SetColliderActive(false);
  self->SetParent(nullptr, true);
  const float sideways = RandomScatterOffset();
  const float forward = RandomScatterOffset();
  const glm::vec3 landing{characterPosition.x + sideways, 0.0f, characterPosition.z + forward};
  tween::Kill(self);
  // It can be picked up only once it lies on the ground, also when the jump is cut short.
  const auto land = [dropItem = engine::Ref<DropItem>(this)] {
    if (dropItem) dropItem->SetColliderActive(true);
  };
  tween::DOJump(*self, landing, kJumpHeight, 1, kFlightSeconds).OnComplete(land).OnKill(land);
}

void DropItem::GetItem(engine::Transform& parent) {
  engine::Transform* self = transform();
  // Must come before the collider is switched off: killing a running jump calls its land handler,
  // which switches the collider on.
  tween::Kill(self);
  SetColliderActive(false);
  self->SetParent(&parent, true);
  const glm::vec3 offset = self->position() - parent.position();
  // Both points are relative to the collector, so the flight follows it as it moves. An offset of
  // (2, 0, 4) gives the arc point (1, 3, 2).
  const glm::vec3 arc{offset.x * 0.5f, kFlightHeight, offset.z * 0.5f};
  tween::DOLocalPath(*self, {arc, kFlightEnd}, kFlightSeconds, tween::PathType::CatmullRom, 10)
      .SetEase(tween::Ease::Linear)
      .OnComplete([dropItem = engine::Ref<DropItem>(this)] {
        if (!dropItem) return;
        // Back to the pool of the character that dropped it, ready for its next fall.
        dropItem->SetColliderActive(true);
        dropItem->transform()->SetParent(nullptr, true);
        dropItem->gameObject()->SetActive(false);
      });
}
