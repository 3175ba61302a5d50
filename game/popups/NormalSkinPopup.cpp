/*
 * Loads a skin's model into the dialog's render texture and keeps the animator that comes with it,
 * so Init has to run before ShowAnimation for the clip to play.
 */
#include "game/popups/NormalSkinPopup.h"

#include "engine/routine/Wait.h"
#include "game/sdk/NalvexManager.h"

namespace {

const glm::vec3 kModelPosition{0.0f, -1.782f, -2.073f};
const glm::vec3 kModelTurn{0.0f, 180.0f, 0.0f};

}  // namespace

void NormalSkinPopup::OnEnable() {
  if (NalvexManager* sdk = NalvexManager::instance.get(); sdk && GetBtn)
    sdk->CheckAdReady("skin_mfzs", GetBtn->gameObject());
}

void NormalSkinPopup::Init(const SkinEntity& skin) {
  PrepareRenderTexture();
  BaseAnimator* animator = nullptr;
  InstantiateSkinModel(skin, kModelPosition, kModelTurn, true, &animator);
  _animator = animator;
}

engine::Routine NormalSkinPopup::ShowAnimation(std::function<void()> callBack) {
  if (_animator && _animator->Animator) _animator->Animator->Play("Joy");
  // Runs even when there was no animator to play, so callBack comes after the same delay.
  co_await engine::Wait::Seconds(1.5);
  if (callBack) callBack();
}
