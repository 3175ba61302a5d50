/*
 * Adjusts the shared shell's parts and adds small marks for the result dialogs. The functions keep
 * no state: they work on a popup whose shell is already built, or on a button or window passed in,
 * and the marks ignore taps so that these reach the button underneath.
 */
#include "content/popups/ResultPopupLook.h"

#include "content/popups/UiBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/popups/BasePopup.h"

// Switches off the description only; HideTitleAndText takes the title away as well.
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

engine::Image* ResultPopupLook::AddCoinMark(engine::GameObject& parent, glm::vec2 position, float size) {
  engine::Image* coin = UiBuilder::AddPanel(parent, "CoinIcon", position, {size, size}, engine::Colors::White);
  coin->SetSprite(engine::Sprite::Named("Icon/Coin"));
  coin->SetRaycastTarget(false);
  return coin;
}

void ResultPopupLook::AddCoinBeforeCaption(engine::GameObject& button, float markSize) {
  // Reads the button's size, so the button must have its final size first: MakeWideClose comes
  // before this. For a width of 360 and a mark of 48, the mark is centred at -132 and the caption
  // runs from -100 to 156, which makes it 256 wide around 28.
  const glm::vec2 size = button.GetComponent<engine::RectTransform>()->sizeDelta();
  const float gap = 24;
  const float markX = -size.x / 2 + gap + markSize / 2;
  AddCoinMark(button, {markX, 0}, markSize);
  const float captionLeft = markX + markSize / 2 + 8;
  const float captionRight = size.x / 2 - gap;
  // The caption is found by its child name; without one the mark still stays.
  engine::Transform* caption = button.transform()->Find("Text");
  if (!caption) return;
  UiBuilder::Place(*caption->gameObject(), {(captionLeft + captionRight) / 2, 0}, {captionRight - captionLeft, size.y})
      ->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
}

void ResultPopupLook::MakeWideClose(BasePopup& popup, glm::vec2 position, glm::vec2 size, const std::string& caption) {
  engine::Button* close = popup._closeBtn.get();
  // Reuses the shell's own button, so _closeBtn stays valid. The default empty caption removes the
  // × and leaves the text to be set later.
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
