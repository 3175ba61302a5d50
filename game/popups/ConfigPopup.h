#pragma once

#include "engine/core/Ref.h"
#include "engine/reactive/IObservable.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"
#include "game/popups/BasePopup.h"

// The consent-region settings: the terms, the privacy policy, a mail to support, and the data
// settings, which the caller opens when OnClickDataSetting tells it.
class ConfigPopup : public BasePopup {
 public:
  engine::IObservable<engine::Unit> OnClickDataSetting() const { return _onClickDataSetting.AsObservable(); }

  engine::Ref<engine::Button> _termsOfUseBtn;
  engine::Ref<engine::Button> _privacyPolicyBtn;
  engine::Ref<engine::Button> _contactUsBtn;
  engine::Ref<engine::Button> _dataSettingBtn;
  float InputInterval = 0.5f;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Subject<engine::Unit> _onClickDataSetting;
};
