#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/entity/SkinEntity.h"
#include "game/race/item/DropItem.h"
#include "game/race/item/Item.h"

// Items as a field carries them: a trigger tagged "Item" with the item's default look below it,
// shown in the lane colours of up to four characters.
class RaceTestItems {
 public:
  // An item of `owner` on field `fieldNum`, already spawned (available) unless told otherwise.
  static Item* Place(glm::vec3 at, int32_t owner, int32_t fieldNum, int32_t stageOrder = 10, bool available = true,
                     int32_t playerCount = 4) {
    engine::GameObject* root = engine::GameObject::Create("Item");
    root->SetTag("Item");
    root->transform()->SetPosition(at);
    auto* trigger = root->AddComponent<engine::SphereCollider>();
    trigger->isTrigger = true;
    trigger->radius = 0.5f;
    trigger->center = {0, 0.5f, 0};
    auto* item = root->AddComponent<Item>();
    engine::GameObject* look = root->AddChild("DefaultItem");
    look->transform()->SetLocalPosition({0, 0.5f, 0});
    look->transform()->SetLocalScale(glm::vec3(0.6f));
    look->AddComponent<engine::MeshRenderer>(engine::MeshKind::Sphere);
    item->_defaultItem = look;
    for (const char* name : {"Player 1", "NPC2", "NPC3", "NPC4"}) {
      item->_colors.push_back(std::make_shared<engine::Material>(name));
    }
    item->Init(playerCount, fieldNum, std::nullopt, stageOrder);
    item->PlayerId = owner;
    if (available) item->Spawn();
    return item;
  }

  // A pooled drop item: inactive, a pick-up trigger tagged "Item", a look below it.
  static DropItem* Pooled(engine::GameObject& owner) {
    engine::GameObject* root = owner.AddChild("DropItem");
    root->SetTag("Item");
    auto* trigger = root->AddComponent<engine::SphereCollider>();
    trigger->isTrigger = true;
    trigger->radius = 0.5f;
    trigger->center = {0, 0.5f, 0};
    auto* dropItem = root->AddComponent<DropItem>();
    root->AddChild("Body")->AddComponent<engine::MeshRenderer>(engine::MeshKind::Sphere);
    dropItem->Init(std::nullopt);
    root->SetActive(false);
    return dropItem;
  }
};
