/*
 * Runs the offer of a locked skin from opening to answer. Init picks the skin and clears the
 * answer flags, and has to come before the object is activated; OnEnable then holds the race and
 * OnDisable releases it. A yes leads to GiveSkin directly on the free stage, or through the video
 * callbacks elsewhere, while a no just deactivates the object.
 */
#include "game/popups/UserSkinPopup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Wait.h"
#include "game/core/GameReport.h"
#include "game/core/GameStandstill.h"
#include "game/core/ResourcesData.h"
#include "game/core/Service.h"
#include "game/core/ZorvResource.h"
#include "game/popups/PopupControls.h"
#include "game/popups/RewardedVideo.h"
#include "game/race/character/CharacterPresenter.h"
#include "game/services/PlayerService.h"
#include "game/services/SkinService.h"

bool UserSkinPopup::IsFreeStage() { return Service::Player()->CurrentStageNum() == kFreeStage; }

void UserSkinPopup::Awake() {
  // Wired once: the scene reuses the offer.
  if (_yesBtn) _yesBtn->onClick.AddListener([this] { OnYes(); });
  if (_noBtn) _noBtn->onClick.AddListener([this] { gameObject()->SetActive(false); });
}

void UserSkinPopup::Init(CharacterPresenter* model) {
  model_ = model;
  taken_ = false;
  waitingForVideo_ = false;
  skin = Service::Skin()->GetLockSkinData();
  // Without a locked skin the icon is left as it was, and GiveSkin later closes the offer without
  // dressing the character.
  if (skin && skinIcon) {
    const std::string path = std::string(ResourcesData::SkinThumbPath) + "/" + skin->Name;
    auto sprite = ZorvResource::LoadSprite(path, ZorvResource::LoadType::BuildIn);
    skinIcon->SetSprite(sprite ? sprite : engine::Sprite::Named(path));
  }
  const bool free = IsFreeStage();
  PopupControls::SetShown(freeUse.get(), free);
  PopupControls::SetShown(freeVideoUse.get(), !free);
}

void UserSkinPopup::OnYes() {
  if (taken_ || waitingForVideo_) return;
  if (IsFreeStage()) {
    GiveSkin();
    return;
  }
  waitingForVideo_ = true;
  // The video can answer after the popup is gone, so the callbacks hold this reference and check
  // it instead of capturing `this`.
  engine::Ref<UserSkinPopup> self = this;
  RewardedVideo::Request(
      kVideo,
      [self] {
        // Init clears the flag, so an answer that arrives after the offer was set up anew pays
        // nothing unless another video is awaited.
        if (UserSkinPopup* popup = self.get(); popup && popup->waitingForVideo_) {
          popup->waitingForVideo_ = false;
          RewardedVideo::ReportPaid(kVideo);
          popup->GiveSkin();
        }
      },
      [self] {
        // A video that fails to pay leaves the offer open, and yes can be pressed again.
        if (UserSkinPopup* popup = self.get()) popup->waitingForVideo_ = false;
      });
}

void UserSkinPopup::GiveSkin() {
  if (taken_) return;
  taken_ = true;
  gameObject()->SetActive(false);
  if (CharacterPresenter* character = model_.get(); character && skin) character->CreateTempSkin(*skin);
}

void UserSkinPopup::OnEnable() {
  GameStandstill::Hold(StandstillReason::SkinOffer);
  // The flag pairs each shown report with one hidden report.
  if (!reported_) {
    reported_ = true;
    GameReport::PopupShown(kName);
  }
  if (!IsFreeStage()) StartRoutine(OpenNoBtn());
}

void UserSkinPopup::OnDisable() {
  // Hidden again here so that the next offer starts without it and waits out the delay anew.
  PopupControls::SetShown(_noBtn.get(), false);
  GameStandstill::Release(StandstillReason::SkinOffer);
  if (reported_) {
    reported_ = false;
    GameReport::PopupHidden(kName);
  }
}

engine::Routine UserSkinPopup::OpenNoBtn() {
  co_await engine::Wait::SecondsRealtime(kNoButtonDelaySeconds);
  PopupControls::SetShown(_noBtn.get(), true);
}
