/*
 * Builds the collectable items and registers them as prefabs. Both the field item and the drop
 * item start from the same tagged trigger ball, and then get their own component. Field items can
 * also be built straight into a parent, through the same builder as the prefab, so the two ways
 * can't drift apart.
 */
#include "content/race/ItemTemplates.h"

#include <memory>
#include <string>

#include "content/race/ItemLooks.h"
#include "content/race/RaceMaterials.h"
#include "content/race/ShapeBuilder.h"
#include "content/race/SkinTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Resources.h"
#include "game/core/ResourcesData.h"
#include "game/core/ZorvResource.h"
#include "game/race/item/DropItem.h"
#include "game/race/item/Item.h"

namespace {

// The collider sits on the root, which is on the ground, so its centre is raised to the height at
// which the looks float.
void AddPickUpBall(engine::GameObject& root) {
  root.SetTag("Item");
  auto* ball = root.AddComponent<engine::SphereCollider>(ItemTemplates::kPickUpRadius,
                                                         glm::vec3(0.0f, SkinTemplates::kItemHeight, 0.0f));
  ball->isTrigger = true;
}

void BuildItem(engine::GameObject& root) {
  AddPickUpBall(root);
  auto* item = root.AddComponent<Item>();
  // The look gets a child of its own, so the item can handle it apart from the root's collider and
  // component.
  engine::GameObject* look = root.AddChild("DefaultItem");
  ItemLooks::PowerBall(*look);
  item->_defaultItem = look;
  item->_colors = RaceMaterials::LaneColors();
  // A flat disc on the ground in the user's lane colour, shown under the user's own items while
  // "mark my items" is on.
  engine::GameObject* mark =
      ShapeBuilder::AddShape(root, ItemTemplates::kOwnerMarkName, {0, 0.03f, 0},
                             {ItemTemplates::kOwnerMarkSize, 0.01f, ItemTemplates::kOwnerMarkSize},
                             RaceMaterials::UserLaneColor(), engine::MeshKind::Cylinder);
  // The mark starts hidden; the item holds a pointer to it to show it later.
  mark->SetActive(false);
  item->_ownerMark = mark;
}

void BuildDropItem(engine::GameObject& root) {
  AddPickUpBall(root);
  root.AddComponent<DropItem>();
}

// One name gives both the last part of the path and the prefab's own name.
void RegisterItem(const std::string& name, engine::Prefab::Builder builder) {
  engine::Resources::Register<engine::Prefab>(ZorvResource::FullPath(std::string(ResourcesData::ItemPath) + "/" + name),
                                              std::make_shared<engine::Prefab>(name, std::move(builder)));
}

}  // namespace

void ItemTemplates::Register() {
  RegisterItem("Item", BuildItem);
  RegisterItem("DropItem", BuildDropItem);
  RegisterItem("DefaultItem", ItemLooks::PowerBall);
}

// The position is local to the parent.
engine::GameObject* ItemTemplates::AddFieldItem(engine::GameObject& parent, glm::vec3 position) {
  engine::GameObject* item = parent.AddChild("Item");
  item->transform()->SetLocalPosition(position);
  BuildItem(*item);
  return item;
}
