#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The names of the 32 object layers, shared by the whole process (like project settings).
// Built in: 0 "Default", 2 "Ignore Raycast", 5 "UI". The game names its own layers at start:
//   engine::LayerMask::Define(8, "PlayerBlocker");
//   engine::LayerMask::Define(9, "Player");
//   object->SetLayer(engine::LayerMask::NameToLayer("Player"));
class LayerMask {
 public:
  static constexpr int kLayerCount = 32;

  // Names layer (0 to 31). Naming a layer again with the same name does nothing; a new name
  // replaces the old one, except on the built-in layers. Throws std::invalid_argument for a layer
  // out of range, an empty name, a renamed built-in layer or a name that another layer has.
  static void Define(int layer, std::string name);
  // The layer of that name, or -1.
  static int NameToLayer(std::string_view name);
  // The name of that layer, or "" when it has none.
  static std::string LayerToName(int layer);
  // The bits of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  // The bit of one layer; 0 for a layer out of range.
  static int LayerBit(int layer);
};

}  // namespace engine
