#include "content/popups/ResultPopupLook.h"

#include "content/popups/UiBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/popups/BasePopup.h"

void ResultPopupLook::HideTitleText(BasePopup& popup) {
  if (popup._description) popup._description->gameObject()->SetActive(false);
}

void ResultPopupLook::HideTitleAndText(BasePopup& popup) {
  HideTitleText(popup);
  if (popup._title) popup._title->gameObject()->SetActive(false);
}

engine::Text* ResultPopupLook::AddOutcomeLine(engine::GameObject& window, float y, const engine::Color& ink) {
  engine::Text* line = UiBuilder::AddLabel(window, "OutcomeText", {0, y}, {540, 50}, 34, ink);
  line->gameObject()->SetActive(false);
  return line;
}

void ResultPopupLook::MakeWideClose(BasePopup& popup, glm::vec2 position, glm::vec2 size, const std::string& caption) {
  engine::Button* close = popup._closeBtn.get();
  UiBuilder::Place(*close->gameObject(), position, size);
  close->GetComponent<engine::Image>()->SetColor(kGoOn);
  engine::Text* text = UiBuilder::CaptionOf(*close);
  text->SetText(caption);
  text->SetFontSize(36);
}

void ResultPopupLook::AddVideoMark(engine::GameObject& button, glm::vec2 position) {
  engine::Image* mark = UiBuilder::AddPanel(button, "VideoMark", position, {64, 52}, engine::Colors::White);
  mark->SetSprite(engine::Sprite::Named("Icon/Video"));
  mark->SetRaycastTarget(false);
}
