/*
 * Keeps the main colour in a member of its own and the other named values in two maps. Colour
 * access by name checks for MainColorProperty first, so the name and the direct accessors reach
 * the same value.
 */
#include "engine/render/Material.h"

#include <utility>

namespace engine {

Material::Material(std::string name, Color color) : name_(std::move(name)), color_(color) {}

void Material::SetColor(const std::string& property, const Color& value) {
  if (property == MainColorProperty) {
    // Must not land in colors_: alpha() and IsTranslucent() read only color_.
    color_ = value;
    return;
  }
  colors_[property] = value;
}

std::optional<Color> Material::FindColor(const std::string& property) const {
  if (property == MainColorProperty) return color_;
  const auto found = colors_.find(property);
  if (found == colors_.end()) return std::nullopt;
  return found->second;
}

Color Material::GetColor(const std::string& property, const Color& fallback) const {
  return FindColor(property).value_or(fallback);
}

void Material::SetFloat(const std::string& property, float value) { floats_[property] = value; }

float Material::GetFloat(const std::string& property, float fallback) const {
  const auto found = floats_.find(property);
  return found == floats_.end() ? fallback : found->second;
}

bool Material::HasProperty(const std::string& property) const {
  return property == MainColorProperty || colors_.contains(property) || floats_.contains(property);
}

// The copy constructor duplicates both maps by value, so the two materials share no state.
std::shared_ptr<Material> Material::Clone() const { return std::make_shared<Material>(*this); }

}  // namespace engine
