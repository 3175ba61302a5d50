#include "game/popups/SpecialSkinPopup.h"

#include <optional>
#include <string>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/platform/Numbers.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/core/GD.h"
#include "game/core/ResourcesData.h"
#include "game/core/Service.h"
#include "game/core/ZorvResource.h"
#include "game/data/EncryptedDatabase.h"
#include "game/data/ZorvDataManager.h"
#include "game/popups/ZorvPopupManager.h"
#include "game/services/PlayerService.h"
#include "game/util/VibrateType.h"
#include "game/util/ZorvVibrateManager.h"

namespace {

const engine::Color kPreviewBackground{0.93f, 0.90f, 0.84f, 1.0f};

}  // namespace

void SpecialSkinPopup::Init(const SkinEntity& skin, std::function<void(const SkinEntity&)> onClick) {
  _skin = skin;
  _onClick = std::move(onClick);
  BuildPreview();
  CreateRenderTexture();
  OnHide().Subscribe([this](engine::Unit) { ReleaseRenderTexture(); }).AddTo(this);
  if (_coinText) _coinText->SetText(engine::Numbers::Format(skin.Coin));
  if (_getCoinBtn) _getCoinBtn->SetInteractable(Service::Player()->Coin() >= skin.Coin);
}

void SpecialSkinPopup::Start() {
  BasePopup::Start();
  if (_getCoinBtn) _getCoinBtn->onClick.AddListener([this] { OnBuy(); });
}

void SpecialSkinPopup::BuildPreview() {
  if (_previewRig) return;
  engine::GameObject* rig = engine::GameObject::Create("SpecialSkinPreview");
  rig->transform()->SetPosition(kPreviewPlace);
  auto* camera = rig->AddComponent<engine::Camera>();
  camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
  camera->backgroundColor = kPreviewBackground;
  camera->fieldOfView = 40.0f;
  _renderTextureCamera = camera;
  _previewRig = rig;
  const auto prefab =
      ZorvResource::LoadGameObject(std::string(ResourcesData::SkinPath) + "/" + _skin.Name, ZorvResource::LoadType::BuildIn);
  if (!prefab) return;
  // Facing the camera, which looks along +Z.
  const glm::quat facing(glm::radians(glm::vec3(0.0f, 180.0f, 0.0f)));
  _model = engine::Object::Instantiate(*prefab, kPreviewPlace + kModelOffset, facing, rig->transform());
  if (auto* animator = _model->GetComponentInChildren<BaseAnimator>(); animator && animator->Animator) {
    animator->Animator->applyRootMotion = false;
    animator->Animator->Play("Idle");
  }
}

void SpecialSkinPopup::CreateRenderTexture() {
  _renderTexture = std::make_shared<engine::RenderTexture>(kTextureSize, kTextureSize, 24);
  if (_renderTextureCamera) _renderTextureCamera->SetTargetTexture(_renderTexture);
  if (_rawImage) _rawImage->SetTexture(_renderTexture);
}

void SpecialSkinPopup::ReleaseRenderTexture() {
  if (_renderTextureCamera) _renderTextureCamera->SetTargetTexture(nullptr);
  if (_rawImage) _rawImage->SetTexture(nullptr);
  if (_renderTexture) _renderTexture->Release();
  _renderTexture.reset();
}

void SpecialSkinPopup::OnBuy() {
  if (_bought) return;
  if (_getCoinBtn) _getCoinBtn->gameObject()->SetActive(false);
  if (ZorvVibrateManager* vibrate = ZorvVibrateManager::Instance()) vibrate->PlayVibrate(VibrateType::Medium);
  {
    // The payment and the skin it buys reach the file together or not at all.
    std::optional<DatabaseBatch> purchase;
    if (EncryptedDatabase* database = GD::I() ? GD::I()->Database() : nullptr) purchase.emplace(*database);
    if (!Service::Player()->PayCoin(_skin.Coin)) return;
    _bought = true;
    if (_onClick) _onClick(_skin);
  }
  if (ZorvPopupManager* popups = ZorvPopupManager::InstanceIfAny()) popups->ShowWallet();
  BaseAnimator* animator = _model ? _model->GetComponentInChildren<BaseAnimator>() : nullptr;
  if (animator && animator->Animator) animator->Play("Joy", [this] { Hide(); });
}

void SpecialSkinPopup::OnDestroy() {
  ReleaseRenderTexture();
  if (engine::GameObject* rig = _previewRig.get()) engine::Object::Destroy(rig);
  BasePopup::OnDestroy();
}
