/*
 * Registers the special-skin dialog with LayOut as the step that fits the common shell to it: it
 * resizes the window, hides the title and the description, and adds the preview, the price and the
 * buy button, storing what the popup needs in its fields.
 */
#include "content/skin/SpecialSkinPopupTemplate.h"

#include "content/popups/PopupTemplates.h"
#include "content/popups/UiBuilder.h"
#include "engine/render/FontGlyphs.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RawImage.h"
#include "game/popups/SpecialSkinPopup.h"

namespace {

const engine::Color kInk{0.2f, 0.16f, 0.12f, 1.0f};
const engine::Color kBuy{0.95f, 0.55f, 0.18f, 1.0f};

void LayOut(engine::GameObject& window, SpecialSkinPopup& popup) {
  UiBuilder::Place(window, {0, 0}, {560, 820});
  popup._title->gameObject()->SetActive(false);
  popup._description->gameObject()->SetActive(false);
  // Half of 70 added to the centre gives 245 + 35 = 280 and 375 + 35 = 410, exactly the top right
  // corner of the 560 x 820 window.
  UiBuilder::Place(*popup._closeBtn->gameObject(), {245, 375}, {70, 70});

  engine::GameObject* preview = window.AddChild("Preview");
  UiBuilder::Place(*preview, {0, 60}, {440, 440});
  auto* image = preview->AddComponent<engine::RawImage>();
  image->SetRaycastTarget(false);
  popup._rawImage = image;

  engine::Image* coin = UiBuilder::AddPanel(window, "PriceCoin", {-70, -212}, {52, 52}, engine::Colors::White);
  coin->SetSprite(engine::Sprite::Named("Icon/Coin"));
  coin->SetRaycastTarget(false);
  popup._coinText = UiBuilder::AddLabel(window, "Price", {30, -212}, {160, 64}, 40, kInk, "0");

  engine::Button* buy = UiBuilder::AddButton(window, "GetCoinBtn", {0, -320}, {300, 90}, kBuy,
                                             SpecialSkinPopupTemplate::kBuyText);
  popup._getCoinBtn = buy;
}

}  // namespace

void SpecialSkinPopupTemplate::Register() {
  PopupTemplates::Add<SpecialSkinPopup>("SpecialSkinPopup", LayOut);
  engine::FontGlyphs::AddGlyphText(kBuyText);
}
