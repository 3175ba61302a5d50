#pragma once

#include <string>
#include <vector>

// The skin models, registered under "BuildIn/Prefabs/Skin/<name>" for every skin record:
//   - body skins ("Skin*", "Special*"): a `Skin` root with a "Body" child, the procedural character
//     body (a SkinnedMeshRenderer whose blend shape 0 makes it slim at 100 and full and muscular
//     towards 0) with its outfit, skin-tone and lane-colour materials, in its own build (stocky,
//     slender, tall), and a hat or accessory on it;
//   - item skins ("Item*"): a small object floating at item height whose first renderer is the
//     part that wears its owner's lane colour, with details in their own colours.
class SkinTemplates {
 public:
  // Where an item's look floats above the ground.
  static constexpr float kItemHeight = 0.6f;

  static void Register();

  // Every skin name that has a model, in registration order.
  static std::vector<std::string> Names();
};
