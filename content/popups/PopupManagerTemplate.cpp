/*
 * Builds the popup manager's object tree in code, as a prefab whose build function is Build.
 * Register stores the prefab under kPath and Instantiate loads it from there, so Register has to
 * run first. Build puts the manager component on the root before anything else it owns, then makes
 * the pieces one by one and stores each in the manager's fields, so an instance is fully wired
 * once the function returns.
 */
#include "content/popups/PopupManagerTemplate.h"

#include <memory>
#include <string>

#include "content/popups/UiBuilder.h"
#include "engine/core/Prefab.h"
#include "engine/platform/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/text/Tr.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/popups/SaveFailureNotice.h"
#include "game/popups/ZorvPopupManager.h"

namespace {

const engine::Color kPlate{0.1f, 0.1f, 0.15f, 0.75f};
// Icons carry their own colours; an unlit key slot shows the key faintly.
const engine::Color kIconTint{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kUnlitKeyTint{0.0f, 0.0f, 0.0f, 0.35f};

// Pinned to a corner of the screen at `offset` from it.
void PinToTopCorner(engine::RectTransform& rect, bool right, glm::vec2 offset) {
  // Anchors and pivot share one corner, so the offset is the gap between the screen's corner and
  // the panel's own. It has to point inwards: {-16, -16} on the right leaves 16 units free to the
  // right and above.
  const glm::vec2 corner{right ? 1.0f : 0.0f, 1.0f};
  rect.SetAnchors(corner, corner);
  rect.SetPivot(corner);
  rect.SetAnchoredPosition(offset);
}

WalletPanel* BuildWallet(engine::GameObject& root) {
  engine::Image* plate = UiBuilder::AddPanel(root, "Wallet", {0, 0}, {240, 72}, kPlate);
  PinToTopCorner(*plate->GetComponent<engine::RectTransform>(), true, {-16, -16});
  engine::GameObject& wallet = *plate->gameObject();
  engine::Image* coinIcon = UiBuilder::AddPanel(wallet, "CoinIcon", {-84, 0}, {52, 52}, kIconTint);
  coinIcon->SetSprite(engine::Sprite::Named("Icon/Coin"));
  coinIcon->SetRaycastTarget(false);
  auto* panel = wallet.AddComponent<WalletPanel>();
  panel->_coin = UiBuilder::AddLabel(wallet, "Coin", {26, 0}, {160, 64}, 34, engine::Colors::White, "0");
  // Handed over switched off, like the keys, so an overlay shows only after something activates
  // its object.
  wallet.SetActive(false);
  return panel;
}

KeyPanel* BuildKeys(engine::GameObject& root) {
  engine::Image* plate = UiBuilder::AddPanel(root, "Key", {0, 0}, {216, 72}, kPlate);
  PinToTopCorner(*plate->GetComponent<engine::RectTransform>(), false, {16, -16});
  engine::GameObject& keys = *plate->gameObject();
  auto* panel = keys.AddComponent<KeyPanel>();
  for (int i = 0; i < KeyPanel::kKeyCount; ++i) {
    // Indices 0, 1 and 2 land at -68, 0 and 68; with slots 56 wide that leaves 12 units between
    // neighbours.
    const glm::vec2 position{-68.0f + 68.0f * static_cast<float>(i), 0};
    // Each key is the same sprite twice in one place. The faint slot stays on, and only the bright
    // copy above it goes into panel->keys, so switching that object lights or clears the key.
    engine::Image* slot =
        UiBuilder::AddPanel(keys, "KeySlot" + std::to_string(i + 1), position, {56, 56}, kUnlitKeyTint);
    slot->SetSprite(engine::Sprite::Named("Icon/Key"));
    slot->SetRaycastTarget(false);
    engine::Image* icon = UiBuilder::AddPanel(keys, "Key" + std::to_string(i + 1), position, {56, 56}, kIconTint);
    icon->SetSprite(engine::Sprite::Named("Icon/Key"));
    icon->SetRaycastTarget(false);
    icon->gameObject()->SetActive(false);
    panel->keys[static_cast<size_t>(i)] = icon->gameObject();
  }
  keys.SetActive(false);
  return panel;
}

void Build(engine::GameObject& root) {
  root.AddComponent<engine::Canvas>()->SetSortingOrder(PopupManagerTemplate::kSortingOrder);
  root.AddComponent<engine::CanvasScaler>();
  root.AddComponent<engine::RectTransform>();
  auto* manager = root.AddComponent<ZorvPopupManager>();
  root.AddComponent<SaveFailureNotice>();

  engine::Image* blocker = UiBuilder::AddPanel(root, "InputBlockPanel", {0, 0}, {0, 0}, engine::Colors::Clear);
  UiBuilder::Stretch(*blocker->gameObject());
  blocker->gameObject()->SetActive(false);
  manager->_inputBlockPanel = blocker->gameObject();

  engine::GameObject* dialogs = root.AddChild("Root");
  UiBuilder::Stretch(*dialogs);
  manager->_root = dialogs->transform();

  manager->_wallet = BuildWallet(root);
  manager->_key = BuildKeys(root);

  // Added last, so it draws over the dialogs and overlays. It is not switched off here, unlike the
  // blocker, the wallet and the keys.
  engine::Image* loading = UiBuilder::AddPanel(root, "Loading", {0, 0}, {0, 0}, kPlate);
  UiBuilder::Stretch(*loading->gameObject());
  UiBuilder::AddLabel(*loading->gameObject(), "Text", {0, 0}, {400, 80}, 36, engine::Colors::White,
                      engine::TrText("Loading..."));
  manager->_loading = loading->gameObject();
}

}  // namespace

void PopupManagerTemplate::Register() {
  engine::Resources::Register<engine::Prefab>(kPath, std::make_shared<engine::Prefab>("ZorvPopupManager", Build));
}

void PopupManagerTemplate::Instantiate() {
  // A null prefab makes this call do nothing, and the caller is not told.
  if (const auto prefab = engine::Resources::Load<engine::Prefab>(kPath)) engine::Object::Instantiate(*prefab);
}
