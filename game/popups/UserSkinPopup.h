#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/entity/SkinEntity.h"

class CharacterPresenter;

// The offer during a race to try a locked normal skin for this race: free on stage 3, for a
// rewarded video ("upgrade_dj_mfzs") elsewhere. It stands the race still while it is up; its
// refuse button shows after 2 s of real time, and never on stage 3. The race scene keeps one and
// activates it for each offer.
//
//   userSkin->Init(player);
//   userSkin->gameObject()->SetActive(true);
class UserSkinPopup : public engine::Behaviour {
 public:
  static constexpr const char* kVideo = "upgrade_dj_mfzs";
  static constexpr const char* kName = "UserSkinPopup";
  static constexpr int kFreeStage = 3;
  static constexpr double kNoButtonDelaySeconds = 2.0;

  void Init(CharacterPresenter* model);
  engine::Routine OpenNoBtn();

  engine::Ref<engine::Image> skinIcon;
  engine::Ref<engine::GameObject> freeUse;
  engine::Ref<engine::GameObject> freeVideoUse;
  engine::Ref<engine::Button> _yesBtn;
  engine::Ref<engine::Button> _noBtn;
  std::optional<SkinEntity> skin;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnYes();
  void GiveSkin();
  static bool IsFreeStage();

  engine::Ref<CharacterPresenter> model_;
  // One offer, one skin: a second tap or a late video answer gives nothing more.
  bool taken_ = false;
  bool waitingForVideo_ = false;
  bool reported_ = false;
};
