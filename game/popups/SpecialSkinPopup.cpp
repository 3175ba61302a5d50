/*
 * Sells one skin for coins. Init keeps the skin and the callback, shows price and model, and
 * enables the button only if the coins suffice. The button leads to Buy, which takes the payment,
 * runs the callback and, on success, refreshes the wallet and plays the animation that ends in
 * Hide.
 */
#include "game/popups/SpecialSkinPopup.h"

#include <utility>

#include "engine/platform/Numbers.h"
#include "game/core/GD.h"
#include "game/core/GameReport.h"
#include "game/core/Service.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/popups/PopupControls.h"
#include "game/services/PlayerService.h"

void SpecialSkinPopup::Init(const SkinEntity& skin, std::function<void(const SkinEntity&)> onClick) {
  skin_ = skin;
  onClick_ = std::move(onClick);
  PrepareRenderTexture();
  PopupControls::SetText(_coinText.get(), engine::Numbers::Format(skin.Coin));
  if (_getCoinBtn) {
    _getCoinBtn->SetInteractable(Service::Player()->Coin() >= skin.Coin);
    _getCoinBtn->onClick.AddListener([this] { Buy(); });
  }
  BaseAnimator* animator = nullptr;
  InstantiateSkinModel(skin, glm::vec3(0.0f, -1.782f, -2.073f), glm::vec3(0.0f, 180.0f, 0.0f), true, &animator);
  _animator = animator;
}

void SpecialSkinPopup::Buy() {
  // A second tap before the button has gone buys nothing more.
  if (bought_) return;
  PopupControls::SetShown(_getCoinBtn.get(), false);
  PopupControls::Vibrate();
  // The payment and the skin it buys reach the database together or not at all.
  bool paid = false;
  // The flag is captured by reference and read right afterwards, so this relies on the function
  // having run by the time SaveAsOne returns.
  GD::M()->SaveAsOne([this, &paid] {
    paid = Service::Player()->PayCoin(skin_.Coin);
    if (paid && onClick_) onClick_(skin_);
  });
  if (!paid) {
    // After a refused payment bought_ is still false, so the button can be used again.
    PopupControls::SetShown(_getCoinBtn.get(), true);
    return;
  }
  bought_ = true;
  PopupControls::RefreshWallet();
  if (_animator && _animator->Animator) _animator->Play("Joy", [this] { Hide(); });
}
