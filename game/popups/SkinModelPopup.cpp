/*
 * Produces the picture of a skin model inside a dialog. A subclass calls PrepareRenderTexture
 * during set-up and InstantiateSkinModel to load the model, place it and, if wanted, start its
 * idle animation. The camera and the image share one texture; ReleaseRenderTexture detaches it
 * from both before freeing it and may run repeatedly, so re-creation, hiding and destruction all
 * go through it. FrameModel derives the camera's distance from the model's bounds.
 */
#include "game/popups/SkinModelPopup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/ResourcesData.h"
#include "game/core/ZorvResource.h"
#include "game/util/ZorvDebug.h"

namespace {

// The whole tree gets the layer, since a child left on another one would be missing from a camera
// that draws this layer alone.
void SetLayerOfTree(engine::Transform& node, int layer) {
  node.gameObject()->SetLayer(layer);
  for (size_t i = 0; i < node.childCount(); ++i) SetLayerOfTree(*node.GetChild(i), layer);
}

}  // namespace

void SkinModelPopup::CreateRenderTexture() {
  ReleaseRenderTexture();
  _renderTexture = std::make_shared<engine::RenderTexture>(kTextureSize, kTextureSize, kTextureDepthBits);
  if (_renderTextureCamera) {
    _renderTextureCamera->SetTargetTexture(_renderTexture);
    // Without a texture the camera would draw onto the screen.
    _renderTextureCamera->SetEnabled(true);
  }
  if (_rawImage) _rawImage->SetTexture(_renderTexture);
}

void SkinModelPopup::ReleaseRenderTexture() {
  if (_renderTextureCamera) {
    // Switched off before the target goes, so the camera is not left enabled without a texture.
    _renderTextureCamera->SetEnabled(false);
    _renderTextureCamera->SetTargetTexture(nullptr);
  }
  if (_rawImage) _rawImage->SetTexture(nullptr);
  if (_renderTexture) _renderTexture->Release();
  _renderTexture.reset();
}

void SkinModelPopup::PrepareRenderTexture() {
  CreateRenderTexture();
  if (releaseSubscribed_) return;
  // Set up again while open, the dialog keeps one release for its one hide.
  releaseSubscribed_ = true;
  OnHide().Subscribe([this](const engine::Unit&) { ReleaseRenderTexture(); }).AddTo(this);
}

void SkinModelPopup::OnDestroy() {
  // Covers a dialog destroyed without having hidden; after a hide the texture is already gone and
  // this changes nothing more.
  ReleaseRenderTexture();
  BasePopup::OnDestroy();
}

engine::GameObject* SkinModelPopup::InstantiateSkinModel(const SkinEntity& skin, const glm::vec3& localPosition,
                                                         const glm::vec3& eulerDegrees, bool animated,
                                                         BaseAnimator** animator) {
  // Cleared up front so that the caller reads null after the early returns for a missing prefab
  // and for a model that is not animated.
  if (animator) *animator = nullptr;
  const auto prefab = ZorvResource::LoadGameObject(std::string(ResourcesData::SkinPath) + "/" + skin.Name,
                                                   ZorvResource::LoadType::BuildIn);
  if (!prefab) {
    ZorvDebug::LogError("No model for the skin " + skin.Name);
    return nullptr;
  }
  engine::Transform* stage = _modelStage ? _modelStage.get() : transform();
  engine::GameObject* model = Instantiate(*prefab, stage);
  model->transform()->SetLocalPosition(localPosition);
  model->transform()->SetLocalEulerAngles(eulerDegrees);
  SetLayerOfTree(*model->transform(), _modelLayer);
  if (!animated) return model;
  auto* own = model->GetComponentInChildren<BaseAnimator>();
  if (!own && _modelAnimations) {
    auto* body = model->AddComponent<engine::Animator>(_modelAnimations);
    // Dialogs also open while the race stands still.
    body->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    own = model->AddComponent<BaseAnimator>();
  }
  if (own && own->Animator) {
    // Root motion would let the clips carry the model away from localPosition.
    own->Animator->applyRootMotion = false;
    own->Animator->Play("Idle");
  }
  if (animator) *animator = own;
  return model;
}

void SkinModelPopup::FrameModel(const engine::GameObject& model, float fill) {
  engine::Camera* camera = _renderTextureCamera.get();
  if (!camera) return;
  // The bounds start inside out, so the first box replaces both. If no renderer counts, low stays
  // above high and the camera is left where it is.
  glm::vec3 low(1e30f), high(-1e30f);
  for (const engine::MeshRenderer* renderer : model.GetComponentsInChildren<engine::MeshRenderer>()) {
    if (renderer->isShadow()) continue;
    const engine::BoundingBox& box = renderer->worldBounds();
    low = glm::min(low, box.centre - box.reach);
    high = glm::max(high, box.centre + box.reach);
  }
  if (low.x > high.x) return;
  const glm::vec3 centre = (low + high) * 0.5f;
  const glm::vec3 half = (high - low) * 0.5f;
  const float tanHalf = std::tan(glm::radians(camera->fieldOfView) * 0.5f);
  // Dividing by the aspect turns width into the height it needs: a half width of 2 at aspect 2
  // counts as 1.
  const float spread = std::max(half.y, half.x / std::max(camera->aspect(), 0.1f));
  // For a 60 degree view, spread 1, fill 0.8 and a largest half size of 1 this is 1 / (0.577 *
  // 0.8) + 1, about 3.17. The added half size allows for the near side of the box, which looks
  // larger than its middle.
  const float distance = spread / (tanHalf * std::clamp(fill, 0.1f, 1.0f)) + std::max({half.x, half.y, half.z});
  camera->transform()->SetPosition(centre - camera->transform()->forward() * distance);
}
