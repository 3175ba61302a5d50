/*
 * Builds sprites as plain descriptions, shared when made through the two factories.
 */
#include "engine/render/Sprite.h"

#include <utility>

namespace engine {

Sprite::Sprite(std::string name, glm::vec2 size, glm::vec2 pivot)
    : name_(std::move(name)), size_(size), pivot_(pivot) {}

std::shared_ptr<Sprite> Sprite::Named(std::string name, glm::vec2 size) {
  return std::make_shared<Sprite>(std::move(name), size);
}

std::shared_ptr<Sprite> Sprite::OfModel(std::string name, std::string modelTemplate, ModelLook look) {
  // Size and pivot stay at the constructor's defaults, 128 by 128 and centred.
  auto sprite = std::make_shared<Sprite>(std::move(name));
  sprite->modelTemplate_ = std::move(modelTemplate);
  sprite->modelLook_ = look;
  return sprite;
}

}  // namespace engine
