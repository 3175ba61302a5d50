/*
 * Creates dialogs from prefabs and keeps the shared screen furniture around them: input blocker,
 * loading indicator, coin and key overlays. Creation raises the blocker, loads the prefab by its
 * table name, then counts and stacks the new object. Closing is either one step of the count or
 * RemoveAll, which destroys what the stack still holds. The panels are optional references, so a
 * template without one simply skips those calls.
 */
#include "game/popups/ZorvPopupManager.h"

#include <algorithm>

#include "engine/core/Prefab.h"
#include "game/core/ResourcesData.h"
#include "game/core/Service.h"
#include "game/core/ZorvResource.h"
#include "game/services/PlayerService.h"
#include "game/util/ZorvDebug.h"

namespace {

// How long the coin overlay takes to count to a payment.
constexpr float kWalletCountSeconds = 0.8f;

}  // namespace

// A kind without a row here cannot be created: CreatePopupObject logs it and returns null. Names
// may contain a subfolder, since they are appended to the popup path as they stand.
const std::map<Popup, std::string> ZorvPopupManager::_path = {
    {Popup::Common, "CmnPopup"},
    {Popup::NormalSkinPopup, "NormalSkinPopup"},
    {Popup::SpecialSkinPopup, "SpecialSkinPopup"},
    {Popup::SelectBoxPopup, "SelectBoxPopup"},
    {Popup::ItemPopup, "ItemPopup"},
    {Popup::ConfirmationOfTermsPopup, "GDPR/ConfirmationOfTermsPopup"},
    {Popup::ConfigPopup, "GDPR/ConfigPopup"},
    {Popup::GDPRConfigPopup, "GDPR/GDPRConfigPopup"},
    {Popup::SkinGaugePopup, "SkinGaugePopup"},
    {Popup::BootFailurePopup, "BootFailurePopup"},
    {Popup::ClearPopup, "ClearPopup"},
    {Popup::ClearPopupTestA, "ClearPopupTestA"},
    {Popup::GameOverPopup, "GameOverPopup"},
};

ZorvPopupManager* ZorvPopupManager::InstanceIfAny() {
  // The found manager is kept in `instance`, so later calls skip the search through the scene.
  if (!instance) instance = engine::Object::FindObjectOfType<ZorvPopupManager>();
  return instance.get();
}

void ZorvPopupManager::Start() { HideLoading(); }

engine::GameObject* ZorvPopupManager::CreatePopupObject(Popup type, bool wallet) {
  SetBlockerShown(true);
  const auto name = _path.find(type);
  if (name == _path.end()) {
    ZorvDebug::LogError("Unknown popup type " + std::to_string(static_cast<int>(type)));
    return nullptr;
  }
  const auto prefab = ZorvResource::Load<engine::Prefab>(std::string(ResourcesData::PopupPath) + "/" + name->second,
                                                         ZorvResource::LoadType::BuildIn);
  if (!prefab) return nullptr;
  // Only makes the overlay visible; its number is whatever was last written, so callers set it
  // through ShowWallet or ShowWalletAt.
  if (wallet && _wallet) _wallet->Show();
  engine::GameObject* popup = Instantiate(*prefab, _root.get());
  IncreaseCount(popup);
  return popup;
}

void ZorvPopupManager::SetPopupCount(int count) { popupCount_ = std::max(count, 0); }

void ZorvPopupManager::IncreaseCount(engine::GameObject* popup) {
  SetPopupCount(popupCount_ + 1);
  _displayedStack.emplace_back(popup);
}

void ZorvPopupManager::DecreaseCount() {
  SetPopupCount(popupCount_ - 1);
  SetBlockerShown(false);
  // Dialog templates are built in code, so closing one leaves no loaded asset behind to release.
}

void ZorvPopupManager::RemoveAll() {
  SetPopupCount(0);
  // Newest first. The stack holds references, and a dialog that has already been destroyed reads
  // as null and is just popped.
  while (!_displayedStack.empty()) {
    if (engine::GameObject* popup = _displayedStack.back().get()) Destroy(popup);
    _displayedStack.pop_back();
  }
  SetBlockerShown(false);
}

void ZorvPopupManager::SetBlockerShown(bool shown) {
  if (_inputBlockPanel) _inputBlockPanel->SetActive(shown);
}

void ZorvPopupManager::ShowLoading() {
  if (_loading) _loading->SetActive(true);
}

void ZorvPopupManager::HideLoading() {
  if (_loading) _loading->SetActive(false);
}

bool ZorvPopupManager::IsLoading() const { return _loading && _loading->activeSelf(); }

void ZorvPopupManager::ShowWallet() {
  const PlayerService* player = Service::Player().get();
  if (!player || !_wallet) return;
  // Init writes the number at once and ends any count still running, unlike
  // CountWalletToPlayerCoins.
  _wallet->Init(player->Coin());
  _wallet->Show();
}

// Gives CountWalletToPlayerCoins its starting point: show 100 here, and once the player has 150
// the count runs from 100 to 150.
void ZorvPopupManager::ShowWalletAt(int64_t coins) {
  if (!_wallet) return;
  _wallet->Init(coins);
  _wallet->Show();
}

void ZorvPopupManager::CountWalletToPlayerCoins() {
  const PlayerService* player = Service::Player().get();
  if (!player || !_wallet) return;
  _wallet->CountTo(player->Coin(), kWalletCountSeconds);
  _wallet->Show();
}

void ZorvPopupManager::HideWallet() {
  if (_wallet) _wallet->Hide();
}

void ZorvPopupManager::ShowKey(int keyCount) {
  if (!Service::Player() || !_key) return;
  _key->Init(keyCount);
  _key->Show();
}

void ZorvPopupManager::HideKey() {
  if (_key) _key->Hide();
}
