#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

namespace engine {

// A named picture. The game ships no binary art: the front-end draws each sprite procedurally
// from its name ("Sprites/Skin/Chara01" gives a skin thumbnail, "Sprites/Bg/..." a background,
// "Icon/Coin" a coin), so two sprites of the same name always look the same.
//
//   engine::Resources::Register<engine::Sprite>("BuildIn/Sprites/Icon/Coin", engine::Sprite::Named("Icon/Coin"));
//
// A sprite may instead be the picture of a model: the front-end renders that template once,
// framed on its own, onto a clear background (or only its dark shape, for a thing not yet owned).
//
//   engine::Sprite::OfModel("Sprites/Skin/SkinChef", "BuildIn/Prefabs/Skin/SkinChef", ModelLook::Silhouette);
class Sprite {
 public:
  enum class ModelLook { Picture, Silhouette };

  explicit Sprite(std::string name, glm::vec2 size = {128.0f, 128.0f}, glm::vec2 pivot = {0.5f, 0.5f});

  static std::shared_ptr<Sprite> Named(std::string name, glm::vec2 size = {128.0f, 128.0f});
  static std::shared_ptr<Sprite> OfModel(std::string name, std::string modelTemplate, ModelLook look);

  const std::string& name() const { return name_; }
  // Size in pixels at the canvas's reference resolution ("set native size").
  const glm::vec2& size() const { return size_; }
  const glm::vec2& pivot() const { return pivot_; }
  // The resource path of the template this sprite pictures; empty for a drawn picture.
  const std::string& modelTemplate() const { return modelTemplate_; }
  ModelLook modelLook() const { return modelLook_; }

 private:
  std::string name_;
  glm::vec2 size_;
  glm::vec2 pivot_;
  std::string modelTemplate_;
  ModelLook modelLook_ = ModelLook::Picture;
};

}  // namespace engine
