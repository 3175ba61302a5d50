#pragma once

#include <functional>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/render/RenderTexture.h"
#include "game/data/entity/SkinEntity.h"
#include "game/popups/BasePopup.h"

namespace engine {
class Camera;
class GameObject;
class RawImage;
}  // namespace engine

// The offer of one special skin for its price in coins, opened from its locked cell in the skin
// scene. The skin's 3-D model is drawn by the dialog's own camera into a texture the dialog
// shows. With too few coins the buy button is there but cannot be pressed; once bought, the
// skin is the player's and worn (the cell's action), and the buy button is gone.
class SpecialSkinPopup : public BasePopup {
 public:
  // Far below every scene, where only the dialog's camera looks.
  static constexpr glm::vec3 kPreviewPlace{0.0f, -1000.0f, 0.0f};
  static constexpr glm::vec3 kModelOffset{0.0f, -1.1f, 3.2f};
  static constexpr int kTextureSize = 1024;

  using BasePopup::Init;
  void Init(const SkinEntity& skin, std::function<void(const SkinEntity&)> onClick);
  void CreateRenderTexture();
  void ReleaseRenderTexture();

  // Set by the template.
  engine::Ref<engine::Text> _coinText;
  engine::Ref<engine::Button> _getCoinBtn;
  engine::Ref<engine::RawImage> _rawImage;

  const std::shared_ptr<engine::RenderTexture>& renderTexture() const { return _renderTexture; }
  engine::GameObject* previewModel() const { return _model.get(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void BuildPreview();
  void OnBuy();

  SkinEntity _skin;
  std::function<void(const SkinEntity&)> _onClick;
  std::shared_ptr<engine::RenderTexture> _renderTexture;
  engine::Ref<engine::Camera> _renderTextureCamera;
  engine::Ref<engine::GameObject> _previewRig;
  engine::Ref<engine::GameObject> _model;
  bool _bought = false;
};
