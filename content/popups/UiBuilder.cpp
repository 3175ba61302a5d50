/*
 * Builds dialog parts by adding a named child, placing its rectangle and attaching the image, text
 * or button component. The larger helpers are made from the smaller ones: a button is a panel with
 * a Button on the same object and a label inside it. The overloads for catalogue texts build the
 * plain version with an empty string first and then set the text.
 */
#include "content/popups/UiBuilder.h"

#include <utility>

engine::RectTransform* UiBuilder::Stretch(engine::GameObject& object) {
  auto* rect = object.GetComponent<engine::RectTransform>();
  if (!rect) rect = object.AddComponent<engine::RectTransform>();
  rect->SetStretch();
  return rect;
}

// Writes only the position and the size, so it does not undo what Stretch has set on the same
// object.
engine::RectTransform* UiBuilder::Place(engine::GameObject& object, glm::vec2 position, glm::vec2 size) {
  auto* rect = object.GetComponent<engine::RectTransform>();
  if (!rect) rect = object.AddComponent<engine::RectTransform>();
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

engine::Image* UiBuilder::AddPanel(engine::GameObject& parent, const std::string& name, glm::vec2 position,
                                   glm::vec2 size, const engine::Color& color) {
  engine::GameObject* object = parent.AddChild(name);
  Place(*object, position, size);
  auto* image = object->AddComponent<engine::Image>();
  image->SetColor(color);
  return image;
}

engine::Text* UiBuilder::AddLabel(engine::GameObject& parent, const std::string& name, glm::vec2 position,
                                  glm::vec2 size, float fontSize, const engine::Color& color, std::string text) {
  engine::GameObject* object = parent.AddChild(name);
  Place(*object, position, size);
  auto* label = object->AddComponent<engine::Text>();
  label->SetFontSize(fontSize);
  label->SetColor(color);
  label->SetText(std::move(text));
  // Labels never take a tap from what lies under them.
  label->SetRaycastTarget(false);
  return label;
}

engine::Text* UiBuilder::AddLabel(engine::GameObject& parent, const std::string& name, glm::vec2 position,
                                  glm::vec2 size, float fontSize, const engine::Color& color, engine::LocalText text) {
  // Without a text argument only the std::string overload fits, as it alone has a default, so this
  // does not call itself.
  engine::Text* label = AddLabel(parent, name, position, size, fontSize, color);
  label->SetText(std::move(text));
  return label;
}

engine::Button* UiBuilder::AddButton(engine::GameObject& parent, const std::string& name, glm::vec2 position,
                                     glm::vec2 size, const engine::Color& color, engine::LocalText caption) {
  // The explicit std::string picks the other overload; the caption is then set on the label it
  // made.
  engine::Button* button = AddButton(parent, name, position, size, color, std::string());
  CaptionOf(*button)->SetText(std::move(caption));
  return button;
}

engine::Button* UiBuilder::AddButton(engine::GameObject& parent, const std::string& name, glm::vec2 position,
                                     glm::vec2 size, const engine::Color& color, const std::string& caption) {
  engine::Image* face = AddPanel(parent, name, position, size, color);
  auto* button = face->gameObject()->AddComponent<engine::Button>();
  engine::Text* label = AddLabel(*face->gameObject(), "Text", {0, 0}, size, 32, engine::Colors::White, caption);
  // Replaces the fixed size given above, so the caption keeps filling the face if the button is
  // resized later.
  UiBuilder::Stretch(*label->gameObject());
  return button;
}

// Null if the button has no child named "Text" or that child has no Text component. The name must
// match the one AddButton gives.
engine::Text* UiBuilder::CaptionOf(engine::Button& button) {
  engine::Transform* caption = button.transform()->Find("Text");
  return caption ? caption->gameObject()->GetComponent<engine::Text>() : nullptr;
}
