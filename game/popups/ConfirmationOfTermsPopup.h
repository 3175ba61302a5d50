#pragma once

#include "engine/core/Ref.h"
#include "game/popups/BasePopup.h"

namespace engine {
class Toggle;
}

// The terms-of-use consent of the first start in the consent region: links to the terms and the
// privacy policy, and a yes button that can be pressed only while "agree to all" is on. The boot
// wires what yes records.
class ConfirmationOfTermsPopup : public BasePopup {
 public:
  engine::Ref<engine::Button> _termsOfUseBtn;
  engine::Ref<engine::Button> _privacyPolicyUseBtn;
  engine::Ref<engine::Toggle> _agreeAllToggle;
  float InputInterval = 0.5f;

 protected:
  void Start() override;

 private:
  void ShowAgreement(bool agreed);
};
