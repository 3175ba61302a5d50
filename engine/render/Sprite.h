#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

namespace engine {

// A named picture. The game ships no binary art: the front-end draws each sprite procedurally
// from its name ("Sprites/Skin/Chara01" gives a skin thumbnail, "Sprites/Bg/..." a background,
// "Icon/Coin" a coin), so two sprites of the same name always look the same.
//
//   engine::Resources::Register<engine::Sprite>("BuildIn/Sprites/Skin/Chara01",
//                                                engine::Sprite::Named("Sprites/Skin/Chara01"));
class Sprite {
 public:
  explicit Sprite(std::string name, glm::vec2 size = {128.0f, 128.0f},
                  glm::vec2 pivot = {0.5f, 0.5f});

  static std::shared_ptr<Sprite> Named(std::string name, glm::vec2 size = {128.0f, 128.0f});

  const std::string& name() const { return name_; }
  // Size in pixels at the canvas's reference resolution ("set native size").
  const glm::vec2& size() const { return size_; }
  const glm::vec2& pivot() const { return pivot_; }

 private:
  std::string name_;
  glm::vec2 size_;
  glm::vec2 pivot_;
};

}  // namespace engine
