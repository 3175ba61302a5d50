#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "game/data/entity/SkinEntity.h"
#include "game/popups/BasePopup.h"

// A dialog that shows a skin's 3-D model: the dialog's own camera renders the model into a
// texture that an image of the dialog displays. The texture is made at set-up and released when
// the dialog hides. The model stands on the dialog's model stage (with the camera, far from the
// race), on a layer only that camera draws.
class SkinModelPopup : public BasePopup {
 public:
  static constexpr int kTextureSize = 1024;
  static constexpr int kTextureDepthBits = 24;

  // A new texture as the camera's target and the image's picture (an older one is released).
  void CreateRenderTexture();
  void ReleaseRenderTexture();

  engine::Ref<engine::Camera> _renderTextureCamera;
  engine::Ref<engine::RawImage> _rawImage;
  std::shared_ptr<engine::RenderTexture> _renderTexture;

  // Set by the dialog's template: where the model stands, the layer its camera draws, and the
  // animations a skin model plays here when it brings none of its own.
  engine::Ref<engine::Transform> _modelStage;
  int _modelLayer = 0;
  std::shared_ptr<const engine::AnimatorController> _modelAnimations;

 protected:
  void OnDestroy() override;
  // CreateRenderTexture, and its release once the dialog has hidden.
  void PrepareRenderTexture();
  // The skin's model on the stage at that place and turn; null (logged) when it has no model.
  // With `animated`, the model's BaseAnimator comes back in `animator` (null when none).
  engine::GameObject* InstantiateSkinModel(const SkinEntity& skin, const glm::vec3& localPosition,
                                           const glm::vec3& eulerDegrees, bool animated, BaseAnimator** animator);
  // Moves the dialog's camera straight back or forth along its view until the model's whole box
  // spans `fill` of the picture's height (or width), its middle in the middle.
  void FrameModel(const engine::GameObject& model, float fill);

 private:
  bool releaseSubscribed_ = false;
};
