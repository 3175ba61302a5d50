// The dialogs that show a skin's model: the gift gauge, the normal-skin and item rewards, and
// the special skin for coins.
#include "content/popups/PopupTemplates.h"
#include "content/popups/ResultPopupLook.h"
#include "content/popups/ResultPopupTemplates.h"
#include "content/popups/UiBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/text/Tr.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "game/popups/ItemPopup.h"
#include "game/popups/NormalSkinPopup.h"
#include "game/popups/SkinGaugePopup.h"
#include "game/popups/SpecialSkinPopup.h"

namespace {

// The camera looks along +Z at the models, which turn to face it. A body stands about 1.8 high
// with its feet at the model's place; an item floats about 0.6 above its place.
constexpr glm::vec3 kBodyCamera{0.0f, -0.72f, -6.0f};
// For a model at z = 0, six units from the camera, 34 degrees take in about 3.7 units, roughly
// twice a body's height. Distance and angle have to change together.
constexpr float kBodyFieldOfView = 34.0f;
constexpr glm::vec3 kItemCamera{0.0f, 0.45f, -3.6f};
// From 3.6 units away, 30 degrees take in about 1.9 units, a much tighter picture than the one for
// bodies.
constexpr float kItemFieldOfView = 30.0f;
// The alpha of 0.72 lets some of the skin show through the shade.
constexpr engine::Color kMaskShade{0.16f, 0.14f, 0.24f, 0.72f};

// An empty caption is fine: the gauge and the special skin pass one, and the button still gets its
// "Text" child.
engine::Button* AddGetButton(engine::GameObject& window, const char* name, glm::vec2 position,
                             engine::LocalText caption) {
  engine::Button* button =
      UiBuilder::AddButton(window, name, position, {380, 110}, ResultPopupLook::kReward, std::move(caption));
  // Used without a null check because AddButton has just made the "Text" child that CaptionOf
  // looks for.
  UiBuilder::CaptionOf(*button)->SetFontSize(40);
  return button;
}

// Needs the shell's _title and _closeBtn to exist already, since both are used unchecked.
void LayOutSkinGauge(engine::GameObject& root, engine::GameObject& window, SkinGaugePopup& popup) {
  UiBuilder::Place(window, {0, 0}, {600, 960});
  ResultPopupLook::HideTitleText(popup);
  UiBuilder::Place(*popup._title->gameObject(), {0, 400}, {520, 90});
  popup._title->SetFontSize(56);
  ResultPopupTemplates::AddModelView(root, window, popup, {0, 110}, {440, 440}, kBodyCamera, kBodyFieldOfView);
  // The shade over the skin rises out of the picture as the gauge fills.
  engine::GameObject* area = window.AddChild("SkinMaskArea");
  // Same place and size as the model view above, so the mask cuts the shade off exactly at the
  // picture's edges. Move or resize the two together.
  UiBuilder::Place(*area, {0, 110}, {440, 440});
  area->AddComponent<engine::RectMask2D>();
  // Starts out covering the whole area. Raised by 220 it leaves the lower half of the picture
  // clear, and raised by 440 it is clipped away entirely.
  engine::Image* shade = UiBuilder::AddPanel(*area, "SkinMask", {0, 0}, {440, 440}, kMaskShade);
  shade->SetRaycastTarget(false);
  popup._skinMask = shade->GetComponent<engine::RectTransform>();
  popup._progress = UiBuilder::AddLabel(window, "Progress", {0, -170}, {300, 70}, 48, ResultPopupLook::kCoinInk);
  popup.ClaimBtn = AddGetButton(window, "ClaimBtn", {0, -280}, {});
  ResultPopupLook::MakeWideClose(popup, {0, -400}, {320, 84});
  // A second handle to the shell's own close button, not another button.
  popup.CloseBtn = popup._closeBtn.get();
}

// The picture spans y from -150 to 330 and the button's top edge is at -215, which leaves 65 units
// between them.
void LayOutNormalSkin(engine::GameObject& root, engine::GameObject& window, NormalSkinPopup& popup) {
  UiBuilder::Place(window, {0, 0}, {600, 860});
  ResultPopupLook::HideTitleAndText(popup);
  ResultPopupTemplates::AddModelView(root, window, popup, {0, 90}, {480, 480}, kBodyCamera, kBodyFieldOfView);
  popup.GetBtn = AddGetButton(window, "GetBtn", {0, -270}, engine::TrText("Get"));
  ResultPopupLook::AddVideoMark(*popup.GetBtn->gameObject(), {-130, 0});
  // The 70-unit button reaches x = 290 and y = 420, so it stays 10 units inside the corner of the
  // 600 x 860 window.
  UiBuilder::Place(*popup._closeBtn->gameObject(), {255, 385}, {70, 70});
  popup.CloseBtn = popup._closeBtn.get();
}

void LayOutItem(engine::GameObject& root, engine::GameObject& window, ItemPopup& popup) {
  UiBuilder::Place(window, {0, 0}, {600, 860});
  ResultPopupLook::HideTitleAndText(popup);
  popup._itemName = UiBuilder::AddLabel(window, "ItemName", {0, 370}, {420, 80}, 52, ResultPopupLook::kInk);
  // Centred 20 units lower than in the skin dialogs: the picture's top is then at 310, clear of
  // the name label, whose lower edge is at 330.
  ResultPopupTemplates::AddModelView(root, window, popup, {0, 70}, {480, 480}, kItemCamera, kItemFieldOfView);
  popup.GetBtn = AddGetButton(window, "GetBtn", {0, -270}, engine::TrText("Get"));
  ResultPopupLook::AddVideoMark(*popup.GetBtn->gameObject(), {-130, 0});
  UiBuilder::Place(*popup._closeBtn->gameObject(), {255, 385}, {70, 70});
  popup.CloseBtn = popup._closeBtn.get();
}

void LayOutSpecialSkin(engine::GameObject& root, engine::GameObject& window, SpecialSkinPopup& popup) {
  UiBuilder::Place(window, {0, 0}, {600, 860});
  ResultPopupLook::HideTitleAndText(popup);
  ResultPopupTemplates::AddModelView(root, window, popup, {0, 90}, {480, 480}, kBodyCamera, kBodyFieldOfView);
  popup._getCoinBtn = AddGetButton(window, "GetCoinBtn", {0, -270}, {});
  ResultPopupLook::AddCoinMark(*popup._getCoinBtn->gameObject(), {-90, 0}, 60);
  // A label of its own beside the coin mark, 30 units right of centre; the button's "Text" caption
  // stays empty.
  popup._coinText =
      UiBuilder::AddLabel(*popup._getCoinBtn->gameObject(), "CoinText", {30, 0}, {200, 80}, 44, engine::Colors::White);
  UiBuilder::Place(*popup._closeBtn->gameObject(), {255, 385}, {70, 70});
}

// The shell's layout hook sees only the window; the model stage hangs from the dialog's root.
template <class T>
void AddSkinPopup(const char* name, void (*layOut)(engine::GameObject&, engine::GameObject&, T&)) {
  // The function pointer is captured by value, so the hook does not depend on this call's
  // parameters still being alive. The root is reached through the popup component, which sits on
  // it.
  PopupTemplates::Add<T>(
      name, [layOut](engine::GameObject& window, T& popup) { layOut(*popup.gameObject(), window, popup); });
}

}  // namespace

// Each name is paired with a popup type and its layout; a layout written for another popup type
// does not compile.
void ResultPopupTemplates::RegisterSkinPopups() {
  AddSkinPopup<SkinGaugePopup>("SkinGaugePopup", LayOutSkinGauge);
  AddSkinPopup<NormalSkinPopup>("NormalSkinPopup", LayOutNormalSkin);
  AddSkinPopup<ItemPopup>("ItemPopup", LayOutItem);
  AddSkinPopup<SpecialSkinPopup>("SpecialSkinPopup", LayOutSpecialSkin);
}
