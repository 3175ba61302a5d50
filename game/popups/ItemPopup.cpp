/*
 * Fills the item offer with the skin's name and its model, and hides the get button when no video
 * is ready. The timed callback is separate from Init, so the caller decides whether to start it.
 */
#include "game/popups/ItemPopup.h"

#include "engine/routine/Wait.h"
#include "game/popups/PopupControls.h"
#include "game/popups/RewardedVideo.h"
#include "game/skin/SkinNames.h"

namespace {

const glm::vec3 kModelPosition{0.0f, -0.15f, -2.0f};
// The share of the picture the item spans, however large or long it is.
constexpr float kModelFill = 0.75f;

}  // namespace

void ItemPopup::Init(const SkinEntity& skin) {
  if (!RewardedVideo::IsReady("skin_mfzs")) PopupControls::SetShown(GetBtn.get(), false);
  if (_itemName) _itemName->SetText(SkinNames::Of(skin));
  PrepareRenderTexture();
  // No model leaves the name and buttons usable.
  if (engine::GameObject* model = InstantiateSkinModel(skin, kModelPosition, glm::vec3(0.0f), false, nullptr)) {
    FrameModel(*model, kModelFill);
  }
}

engine::Routine ItemPopup::ShowAnimation(std::function<void()> callBack) {
  co_await engine::Wait::Seconds(1.5);
  if (callBack) callBack();
}
