/*
 * Runs a chest popup in which boxes are opened with keys. Open creates the popup, and Init deals
 * coins and at most one skin to the boxes, then takes up the tries of a chest that is still open.
 * Each box calls DecreaseKey; the last key leads to OnKeysUsedUp, which shows the button group,
 * and a watched video leads through GrantRefill back to a full set of keys. The popup's key and
 * refill counts are mirrored in TreasureChest, so a change to one needs the matching call on the
 * other.
 */
#include "game/popups/SelectBoxPopup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Prefab.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/tween/UiTweens.h"
#include "game/core/GD.h"
#include "game/core/GameReport.h"
#include "game/core/ResourcesData.h"
#include "game/core/RewardType.h"
#include "game/core/Service.h"
#include "game/core/ZorvResource.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/data/entity/BoxCoinEntity.h"
#include "game/popups/ZorvPopupManager.h"
#include "game/sdk/NalvexManager.h"
#include "game/services/AnalyticsService.h"
#include "game/services/TreasureChest.h"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

template <class T>
void SetShown(const engine::Ref<T>& component, bool shown) {
  if (component) component->gameObject()->SetActive(shown);
}

// Without an SDK instance the answer is no, so Init hides the key area and the get-item button.
bool AdReady(const char* position) {
  NalvexManager* sdk = NalvexManager::instance.get();
  return sdk && sdk->CheckAdReady(position);
}

}  // namespace

SelectBoxPopup* SelectBoxPopup::Open(const std::optional<SkinEntity>& skin) {
  ZorvPopupManager* manager = ZorvPopupManager::InstanceIfAny();
  if (!manager) return nullptr;
  auto* popup = manager->Create<SelectBoxPopup>(Popup::SelectBoxPopup);
  if (!popup) return nullptr;
  popup->Init(skin);
  popup->Show();
  return popup;
}

void SelectBoxPopup::Init(const std::optional<SkinEntity>& skin) {
  BasePopup::Init();
  _boxCount = static_cast<int>(_boxCells.size());
  if (!AdReady(kKeyReadyPosition)) {
    SetShown(_keyArea, false);
    SetShown(_getItemBtn, false);
  }
  // The texture has to exist before the box loop, which hands it to the box that holds the skin.
  CreateRenderTexture();
  OnHide()
      .Subscribe([this](const engine::Unit&) {
        ReleaseRenderTexture();
        TreasureChest::Close();
      })
      .AddTo(this);

  const bool withSkin = skin && _boxCount > 0;
  // The skin takes the place of one coin box, so one amount fewer is needed. The shuffle draws
  // from the random generator before the skin's box is picked; swapping the two changes what a
  // seeded run deals.
  const std::vector<int32_t> coins = ShuffledBoxCoins(_boxCount - (withSkin ? 1 : 0));
  skinBoxIndex_ = -1;
  if (withSkin) {
    skinBoxIndex_ = engine::Random::Range(0, _boxCount);
    GenerateSkin(*skin);
  } else {
    SetShown(_rawImage, false);
    SetShown(_coinImage, true);
  }
  size_t nextCoin = 0;
  for (int i = 0; i < _boxCount; ++i) {
    BoxCell* box = _boxCells[i].get();
    if (!box) continue;
    const bool holdsSkin = i == skinBoxIndex_;
    // Amounts wrap around when rows are short: with 5 rows the sixth coin box gets coins[5 % 5],
    // the first amount again. The skin's box does not use one up, and the empty check comes before
    // the modulo by size.
    const int32_t coin = holdsSkin || coins.empty() ? 0 : coins[nextCoin++ % coins.size()];
    box->Init(
        coin, [this] { DecreaseKey(); }, holdsSkin ? skin : std::nullopt);
    if (holdsSkin) box->SetSkin(_renderTexture);
  }
  if (_retryKeyBtn && !retryBound_) {
    // Init can run again on the same popup, and a second listener would make one tap ask twice.
    retryBound_ = true;
    _retryKeyBtn->onClick.AddListener([this] { OnRetryKeyTap(); });
  }
  // This comes after the box loop because a chest without keys goes straight to OnKeysUsedUp,
  // which sets the keys of the boxes just initialised.
  if (TreasureChest::IsOpen()) ResumeTries(TreasureChest::KeysLeft(), TreasureChest::RefillsUsed());
}

// A chest opened in an earlier game comes back with the keys and refills it had left.
void SelectBoxPopup::ResumeTries(int keys, int refills) {
  _keyCount = keys;
  _retryCount = refills;
  // Keys are shown from the front, so the cells from index keys onward are hidden: with 1 key and
  // 3 cells, cells 1 and 2. A negative count hides them all.
  for (size_t i = static_cast<size_t>(std::max(keys, 0)); i < _keyCells.size(); ++i) {
    if (_keyCells[i]) _keyCells[i]->HideOnKey();
  }
  if (_keyCount <= 0) OnKeysUsedUp();
}

std::vector<int32_t> SelectBoxPopup::ShuffledBoxCoins(int needed) const {
  std::vector<int32_t> coins;
  if (auto model = GD::M()) {
    for (const BoxCoinEntity& row : model->BoxCoinList) coins.push_back(row.Coin);
  }
  // A uniform shuffle on the game's one random generator, so a seeded run repeats.
  for (size_t i = coins.size(); i > 1; --i) {
    std::swap(coins[i - 1], coins[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(i)))]);
  }
  if (static_cast<int>(coins.size()) < needed) {
    engine::Log::Warning("[SelectBoxPopup] box_coin has " + std::to_string(coins.size()) + " rows for " +
                         std::to_string(needed) + " coin boxes; amounts repeat");
  }
  return coins;
}

void SelectBoxPopup::GenerateSkin(const SkinEntity& skin) {
  const auto prefab = ZorvResource::LoadGameObject(std::string(ResourcesData::SkinPath) + "/" + skin.Name,
                                                   ZorvResource::LoadType::BuildIn);
  if (!prefab) return;
  engine::Transform* parent = _modelStage ? _modelStage.get() : transform();
  engine::GameObject* model = Instantiate(*prefab, parent);
  // The two kinds of model need their own position and turn under the stage.
  if (skin.SkinType == SkinType::Normal) {
    model->transform()->SetLocalPosition({0.0f, -1.731f, -2.073f});
    model->transform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
  } else {
    model->transform()->SetLocalPosition({0.0f, 0.133f, -2.1f});
    model->transform()->SetLocalEulerAngles({-30.0f, -40.0f, 55.0f});
  }
  // Layer 0 means the model keeps the layers of its prefab.
  if (_modelLayer != 0) PutOnLayer(*model->transform(), _modelLayer);
  skinModel_ = model;
}

// The layer is set on one object at a time, so the whole subtree is walked.
void SelectBoxPopup::PutOnLayer(engine::Transform& node, int layer) {
  node.gameObject()->SetLayer(layer);
  for (size_t i = 0; i < node.childCount(); ++i) PutOnLayer(*node.GetChild(i), layer);
}

void SelectBoxPopup::DecreaseKey() {
  if (_keyCount <= 0) return;
  --_keyCount;
  // The count is lowered first and then serves as the index: going from 3 keys to 2 hides cell 2,
  // which keeps the shown cells equal to the keys left.
  if (_keyCount < static_cast<int>(_keyCells.size()) && _keyCells[_keyCount]) _keyCells[_keyCount]->HideOnKey();
  TreasureChest::UseKey();
  if (_keyCount > 0) return;
  OnKeysUsedUp();
}

void SelectBoxPopup::OnKeysUsedUp() {
  // With the refills used up the button's parent goes, taking whatever else stands under it along.
  if (_retryCount >= kMaxRetry && _retryKeyBtn) _retryKeyBtn->transform()->parent()->gameObject()->SetActive(false);
  SetAllBoxCellKeys();
  if (_btnGroup) {
    // The group is switched on before the fade, since FadeButtonGroup only ever switches it off.
    _btnGroup->gameObject()->SetActive(true);
    FadeButtonGroup(1.0f);
  }
}

void SelectBoxPopup::ResetKey() {
  // The count is set, not added to, which fits because a refill is granted only at zero keys.
  _keyCount = kKeysPerRefill;
  ++_retryCount;
  for (const auto& key : _keyCells) {
    if (key) key->ShowOnKey();
  }
}

void SelectBoxPopup::SetAllBoxCellKeys() {
  for (const auto& box : _boxCells) {
    if (box) box->SetKey(0);
  }
}

void SelectBoxPopup::SetAllBoxCellInteractable(bool enable) {
  for (const auto& box : _boxCells) {
    if (!box) continue;
    box->SetInteractableBtn(enable);
    // Switching the boxes off leaves their key number as it is.
    if (enable) box->SetKey(kKeysPerRefill);
  }
}

void SelectBoxPopup::CreateRenderTexture() {
  _renderTexture = std::make_shared<engine::RenderTexture>(kTextureSize, kTextureSize, 24);
  if (_renderTextureCamera) _renderTextureCamera->SetTargetTexture(_renderTexture);
  if (_rawImage) _rawImage->SetTexture(_renderTexture);
}

void SelectBoxPopup::ReleaseRenderTexture() {
  // The camera, the image and the boxes let go of the texture before it is released, so none of
  // them is left using it.
  if (_renderTextureCamera) _renderTextureCamera->SetTargetTexture(nullptr);
  if (_rawImage) _rawImage->SetTexture(nullptr);
  for (const auto& box : _boxCells) {
    if (box) box->SetSkin(nullptr);
  }
  if (_renderTexture) _renderTexture->Release();
  _renderTexture.reset();
}

// A refill is asked for only while the keys are used up and refills are left; the video's
// answer is checked again, so two taps (or one answer given to two waiting taps) grant it once.
void SelectBoxPopup::OnRetryKeyTap() {
  if (_keyCount > 0 || _retryCount >= kMaxRetry) return;
  NalvexManager* sdk = NalvexManager::instance.get();
  if (!sdk) return;
  engine::Ref<SelectBoxPopup> self = this;
  sdk->OnShowAd(kRefillPosition, [self] {
    // The popup may be gone when the video ends, hence the Ref. The first answer raises _keyCount
    // through ResetKey, so a second one fails this test.
    if (self && self->_keyCount == 0 && self->_retryCount < kMaxRetry) self->GrantRefill();
  });
}

void SelectBoxPopup::GrantRefill() {
  if (NalvexManager* sdk = NalvexManager::instance.get()) sdk->OnTjCustom("ad_video_ready", "ad_pos", kRefillPosition);
  ResetKey();
  TreasureChest::Refill();
  SetAllBoxCellInteractable(true);
  Service::Analytics()->SendRewardType(RewardType::TreasureKey);
  GameReport::Reward(RewardType::TreasureKey, kKeysPerRefill);
  FadeButtonGroup(0.0f);
}

void SelectBoxPopup::FadeButtonGroup(float alpha) {
  if (!_btnGroup) return;
  // A fade-out still running would switch the group off at its end, even if the group had been
  // shown again in the meantime.
  groupFade_.Kill();
  engine::Ref<engine::CanvasGroup> group = _btnGroup;
  groupFade_ = engine::tween::DOFade(*_btnGroup, alpha, kFadeSeconds);
  if (alpha <= 0.0f) {
    groupFade_.OnComplete([group] {
      if (group) group->gameObject()->SetActive(false);
    });
  }
}
