#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/Popup.h"
#include "game/core/ZorvSingletonComponent.h"
#include "game/popups/KeyPanel.h"
#include "game/popups/WalletPanel.h"

// Makes the game's dialogs from their templates, counts the open ones, blocks the screen behind
// them, and owns the loading indicator and the coin and key overlays. Lives as long as the game.
//
//   auto* box = ZorvPopupManager::Instance()->Create<CommonPopup>(Popup::Common);
//   if (box) { box->Init(title, text, "OK"); box->Show(); }
class ZorvPopupManager : public ZorvSingletonComponent<ZorvPopupManager> {
 public:
  // The template name of each dialog kind, under ResourcesData::PopupPath.
  static const std::map<Popup, std::string> _path;

  // The manager if one exists, without the error Instance() logs when there is none.
  static ZorvPopupManager* InstanceIfAny();

  // A new dialog of that kind under the dialog root, counted and stacked; null when its template
  // is missing (the input blocker then stays up). With `wallet`, the coin overlay shows too.
  template <class T>
  T* Create(Popup type, bool wallet = false) {
    engine::GameObject* popup = CreatePopupObject(type, wallet);
    return popup ? popup->GetComponent<T>() : nullptr;
  }

  int PopupCount() const { return popupCount_; }
  // Never below 0.
  void SetPopupCount(int count);
  void IncreaseCount(engine::GameObject* popup);
  // One dialog fewer; the input blocker goes down even if others are still open.
  void DecreaseCount();
  // Closes every dialog at once.
  void RemoveAll();
  const std::vector<engine::Ref<engine::GameObject>>& displayedStack() const { return _displayedStack; }

  void ShowLoading();
  void HideLoading();
  bool IsLoading() const;
  // The player's coins on the coin overlay, when the player service exists.
  void ShowWallet();
  // The coin overlay shows `coins` (the wallet before a payment still to be announced).
  void ShowWalletAt(int64_t coins);
  // The coin overlay counts up (or down) to the player's coins.
  void CountWalletToPlayerCoins();
  void HideWallet();
  // `keyCount` keys lit on the key overlay, when the player service exists.
  void ShowKey(int keyCount);
  void HideKey();

  // Set by the manager's template.
  engine::Ref<engine::Transform> _root;
  engine::Ref<engine::GameObject> _inputBlockPanel;
  engine::Ref<engine::GameObject> _loading;
  engine::Ref<WalletPanel> _wallet;
  engine::Ref<KeyPanel> _key;

 protected:
  void Start() override;

 private:
  engine::GameObject* CreatePopupObject(Popup type, bool wallet);
  void SetBlockerShown(bool shown);

  int popupCount_ = 0;
  std::vector<engine::Ref<engine::GameObject>> _displayedStack;
};
