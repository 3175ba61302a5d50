#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// Small helpers that lay out the game's dialogs and overlays in canvas units (640 x 1136).
class UiBuilder {
 public:
  // Fills its parent.
  static engine::RectTransform* Stretch(engine::GameObject& object);
  // Centred at `position` from the parent's centre.
  static engine::RectTransform* Place(engine::GameObject& object, glm::vec2 position, glm::vec2 size);
  static engine::Image* AddPanel(engine::GameObject& parent, const std::string& name, glm::vec2 position,
                                 glm::vec2 size, const engine::Color& color);
  static engine::Text* AddLabel(engine::GameObject& parent, const std::string& name, glm::vec2 position, glm::vec2 size,
                                float fontSize, const engine::Color& color, std::string text = {});
  // A label with a text of the catalogue, in the player's language.
  static engine::Text* AddLabel(engine::GameObject& parent, const std::string& name, glm::vec2 position, glm::vec2 size,
                                float fontSize, const engine::Color& color, engine::LocalText text);
  // A button with a caption child named "Text".
  static engine::Button* AddButton(engine::GameObject& parent, const std::string& name, glm::vec2 position,
                                   glm::vec2 size, const engine::Color& color, const std::string& caption);
  static engine::Button* AddButton(engine::GameObject& parent, const std::string& name, glm::vec2 position,
                                   glm::vec2 size, const engine::Color& color, engine::LocalText caption);
  static engine::Text* CaptionOf(engine::Button& button);
};
