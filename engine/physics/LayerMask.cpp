/*
 * Keeps one process-wide table of layer names and turns names into indices and bit masks. Define
 * makes its checks before it writes, so a rejected call leaves the table as it was. Lookups report
 * a miss by value instead of throwing, which lets GetMask feed NameToLayer straight into LayerBit:
 * -1 becomes no bits.
 */
#include "engine/physics/LayerMask.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

bool IsBuiltIn(int layer) { return layer == 0 || layer == 2 || layer == 5; }

std::array<std::string, LayerMask::kLayerCount>& Names() {
  // Built on the first call, so the table is ready even for code that runs during static
  // initialisation.
  static std::array<std::string, LayerMask::kLayerCount> names = [] {
    std::array<std::string, LayerMask::kLayerCount> built;
    built[0] = "Default";
    built[2] = "Ignore Raycast";
    built[5] = "UI";
    return built;
  }();
  return names;
}

}  // namespace

void LayerMask::Define(int layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount) {
    throw std::invalid_argument("LayerMask::Define: layer " + std::to_string(layer) + " is not between 0 and 31");
  }
  if (name.empty()) throw std::invalid_argument("LayerMask::Define: layer " + std::to_string(layer) + " needs a name");
  auto& names = Names();
  // This comes before the built-in check, so Define(0, "Default") is accepted while any other
  // valid name for layer 0 throws.
  if (names[static_cast<size_t>(layer)] == name) return;
  if (IsBuiltIn(layer)) {
    throw std::invalid_argument("LayerMask::Define: layer " + std::to_string(layer) + " is the built-in layer '" +
                                names[static_cast<size_t>(layer)] + "'");
  }
  const int holder = NameToLayer(name);
  if (holder >= 0) {
    throw std::invalid_argument("LayerMask::Define: the name '" + name + "' already belongs to layer " +
                                std::to_string(holder));
  }
  names[static_cast<size_t>(layer)] = std::move(name);
}

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold empty strings, so without this test an empty name would match the first of
  // them.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<int>(i);
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Names()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  // "Default" and "UI" give 1 | 32 = 33.
  for (std::string_view name : names) mask |= LayerBit(NameToLayer(name));
  return mask;
}

int LayerMask::LayerBit(int layer) {
  if (layer < 0 || layer >= kLayerCount) return 0;
  // The shift is unsigned so that layer 31 reaches the top bit. Its mask is negative as an int, so
  // compare masked results with zero by !=, not by >.
  return static_cast<int>(1u << static_cast<unsigned>(layer));
}

}  // namespace engine
