#pragma once

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
}

// The collectables, registered under "BuildIn/Prefabs/Item/...":
//   "Item"        one item of a field: tagged "Item", a trigger ball at item height, the Item
//                 component with the lane colours and its default look ("DefaultItem") as a child;
//   "DropItem"    one item a fallen character scatters: tagged "Item", its trigger ball and the
//                 DropItem component (the look is the user's item skin, put on by the component);
//   "DefaultItem" the look of an item without a skin, a power ball.
// Fields place their items with AddFieldItem, which builds the same tree as "Item".
class ItemTemplates {
 public:
  static constexpr float kPickUpRadius = 0.55f;
  static constexpr const char* kOwnerMarkName = "OwnerMark";
  static constexpr float kOwnerMarkSize = 0.9f;

  static void Register();
  static engine::GameObject* AddFieldItem(engine::GameObject& parent, glm::vec3 position);
};
