#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Color.h"

namespace engine {

// What a surface looks like: a main colour (its alpha makes the surface translucent) and named
// float and colour properties the game sets by name ("_MainColor", "_Alpha", ...). Renderers
// share a material through a shared_ptr; a renderer that must change its look alone takes its
// own copy first (MeshRenderer::material()).
//
//   auto lane = std::make_shared<engine::Material>("Lane", engine::Color{0.9f, 0.3f, 0.3f, 1});
//   lane->SetColor("_MainColor", {1, 1, 1, 1});
class Material {
 public:
  // The main colour is also reachable as the colour property of this name.
  static constexpr const char* MainColorProperty = "_Color";

  Material() = default;
  explicit Material(std::string name, Color color = Colors::White);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  const Color& color() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  float alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  bool IsTranslucent() const { return color_.a < 1.0f; }

  void SetColor(const std::string& property, const Color& value);
  // The colour property, or `fallback` when the material has none of that name.
  Color GetColor(const std::string& property, const Color& fallback = Colors::White) const;
  std::optional<Color> FindColor(const std::string& property) const;

  void SetFloat(const std::string& property, float value);
  float GetFloat(const std::string& property, float fallback = 0.0f) const;
  bool HasProperty(const std::string& property) const;

  const std::map<std::string, Color>& colorProperties() const { return colors_; }
  const std::map<std::string, float>& floatProperties() const { return floats_; }

  // An independent copy: changes to it never reach the renderers that share the original.
  std::shared_ptr<Material> Clone() const;

 private:
  std::string name_;
  Color color_ = Colors::White;
  std::map<std::string, Color> colors_;
  std::map<std::string, float> floats_;
};

}  // namespace engine
