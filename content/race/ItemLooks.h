#pragma once

namespace engine {
class GameObject;
}

// The looks of the item skins and of the field's default item, built on an item look's root
// (on the ground; the look floats at item height). The first renderer of each is its main part,
// which the item paints in its owner's lane colour; the details keep their own colours.
class ItemLooks {
 public:
  static void Dumbbell(engine::GameObject& root);
  static void Banana(engine::GameObject& root);
  static void Donut(engine::GameObject& root);
  static void Star(engine::GameObject& root);
  static void Heart(engine::GameObject& root);
  static void Gem(engine::GameObject& root);
  static void Burger(engine::GameObject& root);
  static void Crown(engine::GameObject& root);
  // A round power ball with a white glint: the look of an item without a skin.
  static void PowerBall(engine::GameObject& root);
};
