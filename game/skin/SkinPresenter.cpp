#include "game/skin/SkinPresenter.h"

#include <optional>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/reactive/Observable.h"
#include "engine/ui/Button.h"
#include "game/core/GD.h"
#include "game/core/GlobalSceneName.h"
#include "game/core/Service.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/popups/ZorvPopupManager.h"
#include "game/sdk/NalvexManager.h"
#include "game/services/ParameterService.h"
#include "game/services/PlayerService.h"
#include "game/services/SkinService.h"
#include "game/util/ZorvDebug.h"

namespace {

const char* PriceParameterOf(SkinType skinType) {
  return skinType == SkinType::Item ? "get_item_coin" : "get_skin_coin";
}

void RefreshWallet() {
  if (ZorvPopupManager* popups = ZorvPopupManager::InstanceIfAny()) popups->ShowWallet();
}

}  // namespace

void SkinPresenter::Start() {
  if (ZorvPopupManager* popups = ZorvPopupManager::InstanceIfAny()) {
    popups->ShowWallet();
    popups->HideKey();
  }
  const std::optional<SkinEntity> skin = WornSkin();
  if (!skin) {
    ZorvDebug::LogError("[SkinPresenter] no skin can be shown");
    return;
  }
  // Given before the cells are built, so they show them owned from the first frame.
  NalvexManager* sdk = NalvexManager::instance.get();
  if (sdk && sdk->GetChannel()) {
    UnlockAllSkinOrItem(SkinType::Normal);
    UnlockAllSkinOrItem(SkinType::Item);
  }
  _model = std::make_unique<SkinSceneModel>(*skin);
  _model->SetTurntable(_turntable.get());
  if (_view) _view->Init(_model->Skin(), [this](const SkinEntity& chosen) { ChangeSkin(chosen); });
  Bind();
  SetEvents();
}

std::optional<SkinEntity> SkinPresenter::WornSkin() {
  if (auto worn = Service::Skin()->GetSkinEntity(Service::Player()->PlayerSkinId())) return worn;
  // A worn id the masters no longer hold: the scene opens on the first normal skin instead.
  const auto normals = Service::Skin()->GetSkinTypeList(SkinType::Normal);
  if (normals.empty()) return std::nullopt;
  return normals.front();
}

void SkinPresenter::Bind() {
  _model->SkinReactiveProperty().Subscribe([this](const SkinEntity& skin) { OnSkinChanged(skin); }).AddTo(this);
}

void SkinPresenter::SetEvents() {
  if (!_view) return;
  if (_view->UnlockSkinBtn) {
    _view->UnlockSkinBtn->OnClickAsObservable()
        .ThrottleFirst(kInputInterval)
        .Subscribe([this](engine::Unit) { BuyRandomSkin(SkinType::Normal); })
        .AddTo(this);
  }
  if (_view->UnlockItemBtn) {
    _view->UnlockItemBtn->OnClickAsObservable()
        .ThrottleFirst(kInputInterval)
        .Subscribe([this](engine::Unit) { BuyRandomSkin(SkinType::Item); })
        .AddTo(this);
  }
  if (_view->BackBtn) {
    _view->BackBtn->OnClickAsObservable()
        .ThrottleFirst(kInputInterval)
        .Subscribe([this](engine::Unit) { BackToRace(); })
        .AddTo(this);
  }
}

void SkinPresenter::BackToRace() {
  // Loaded from the next frame on, never from inside the press of a button the load destroys.
  Invoke([] { engine::SceneManager::LoadScene(GlobalSceneName::InGame); }, 0.0);
}

// Owned, not worn: what the player wore and carried stays on.
void SkinPresenter::UnlockAllSkinOrItem(SkinType skinType) {
  while (const auto skin = Service::Skin()->GetGachaSkin(skinType)) {
    Service::Skin()->CreatePlayerSkin(skin->Id);
    // A choice that did not make the skin owned would be drawn again for ever.
    if (!Service::Skin()->IsPlayerUnlock(skin->Id)) break;
  }
}

void SkinPresenter::ChangeSkin(const SkinEntity& skin) {
  if (_model) _model->SetSkin(skin);
}

void SkinPresenter::OnSkinChanged(const SkinEntity& skin) {
  Service::Skin()->GiveAndWear(skin);
  if (skin.SkinType == SkinType::Special || skin.SkinType == SkinType::Normal) {
    _model->CreateSkinModelObject();
    if (!_view) return;
    if (skin.SkinType == SkinType::Special) {
      _view->UpdateSpecialSkinView(skin);
    } else {
      _view->UpdateNormalSkinView(skin);
    }
    return;
  }
  // An item changes the look of the items carried, not the body on the stand.
  if (_view) _view->UpdateItemView(skin);
}

bool SkinPresenter::BuyRandomSkin(SkinType skinType) {
  if (!_model) return false;
  // Drawn before paying: with nothing left to draw the button goes and nothing is paid.
  const std::optional<SkinEntity> skin = Service::Skin()->GetGachaSkin(skinType);
  if (!skin) {
    if (_view) skinType == SkinType::Item ? _view->ShowItemGachaBtn() : _view->ShowGachaBtn();
    return false;
  }
  const auto price = static_cast<int32_t>(Service::Param()->GetParam(PriceParameterOf(skinType)));
  // The payment, the new skin and its wearing reach the file together or not at all.
  bool paid = false;
  GD::M()->SaveAsOne([this, &skin, price, &paid] {
    paid = Service::Player()->PayCoin(price);
    if (paid) _model->SetSkin(*skin);
  });
  if (!paid) {
    ShowPaySkinText();
    return false;
  }
  RefreshWallet();
  _model->RevealSkin();
  return true;
}

void SkinPresenter::ShowPaySkinText() {
  if (!_view) return;
  _view->ShowPaySkinText();
  engine::Observable::Timer(kNonPayTextSeconds, true).Subscribe([this](int64_t) { HidePaySkinText(); }).AddTo(this);
}

void SkinPresenter::HidePaySkinText() {
  if (_view) _view->HidePaySkinText();
}
