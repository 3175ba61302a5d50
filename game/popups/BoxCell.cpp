#include "game/popups/BoxCell.h"

#include <string>
#include <utility>

#include "engine/platform/Random.h"
#include "engine/routine/Wait.h"
#include "game/core/GD.h"
#include "game/core/GameReport.h"
#include "game/core/Service.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/popups/ZorvPopupManager.h"
#include "game/services/PlayerService.h"
#include "game/services/SkinService.h"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void BoxCell::Init(int32_t coin, std::function<void()> onClick, const std::optional<SkinEntity>& skin) {
  StartRoutine(PlayBoxWaitAnimation());
  onClick_ = std::move(onClick);
  skin_ = skin;
  coin_ = skin ? 0 : coin;
  if (_btn && !bound_) {
    bound_ = true;
    _btn->onClick.AddListener([this] { OnTap(); });
  }
  SetShown(_skinItem, skin.has_value());
  SetShown(_coinItem, !skin.has_value());
  if (!skin && _coin) _coin->SetText(std::to_string(coin_));
}

engine::Routine BoxCell::PlayBoxWaitAnimation() {
  co_await engine::Wait::Seconds(engine::Random::Range(0.0f, 1.0f));
  if (!_isClick && _animator) _animator->Play(WaitStateName);
}

engine::Routine BoxCell::NotKeyTipShow() {
  if (!_notKeyTip) co_return;
  _notKeyTip->gameObject()->SetActive(true);
  co_await engine::Wait::Seconds(kNotKeyTipSeconds);
  _notKeyTip->gameObject()->SetActive(false);
}

void BoxCell::SetInteractableBtn(bool interactable) {
  if (_btn) _btn->SetInteractable(interactable);
}

void BoxCell::SetSkin(std::shared_ptr<engine::RenderTexture> texture) {
  if (_skinImage) _skinImage->SetTexture(std::move(texture));
}

void BoxCell::OnTap() {
  if (_isClick) return;
  if (key == 0) {
    StartRoutine(NotKeyTipShow());
    return;
  }
  // Marked open before anything is paid, so a second tap in the same frame finds it open.
  _isClick = true;
  if (_animator) _animator->Play(OpenStateName);
  // What the box holds and the key it takes, in one transaction.
  GD::M()->SaveAsOne([this] {
    if (skin_) PaySkin();
    if (coin_ > 0) Service::Player()->AddCoin(coin_);
    if (onClick_) onClick_();
  });
  if (skin_) {
    GameReport::Reward(kSkinReward, skin_->Id);
  } else {
    GameReport::Reward(kCoinReward, coin_);
  }
  RefreshWallet();
}

// The coin overlay stays on screen while the boxes pay: it shows what the player has now.
void BoxCell::RefreshWallet() {
  ZorvPopupManager* popups = ZorvPopupManager::InstanceIfAny();
  if (popups && popups->_wallet && popups->_wallet->gameObject()->activeSelf()) {
    popups->_wallet->Init(Service::Player()->Coin());
  }
}

// Unlocks the prize; a normal skin is worn and an item skin equipped at once, a special skin
// only joins the collection.
void BoxCell::PaySkin() const {
  if (skin_->SkinType == SkinType::Special) {
    Service::Skin()->CreatePlayerSkin(skin_->Id);
    return;
  }
  Service::Skin()->GiveAndWear(*skin_);
}
