/*
 * Ties the yes button to the agreement switch and wires the two document links.
 */
#include "game/popups/ConfirmationOfTermsPopup.h"

#include "engine/text/Tr.h"

#include "engine/platform/Application.h"
#include "engine/ui/Toggle.h"
#include "game/core/GlobalWord.h"
#include "game/popups/ThrottledButton.h"

void ConfirmationOfTermsPopup::Start() {
  BasePopup::Start();
  ThrottledButton::Bind(_termsOfUseBtn.get(), InputInterval, this,
                        [] { engine::Application::OpenURL(GlobalWord::TermsURL); });
  ThrottledButton::Bind(_privacyPolicyUseBtn.get(), InputInterval, this,
                        [] { engine::Application::OpenURL(GlobalWord::PrivacyPolicyURL); });
  if (_agreeAllToggle) {
    _agreeAllToggle->onValueChanged.AddListener([this](bool on) { ShowAgreement(on); });
    // The listener hears only later changes, so the switch's present state is applied once by
    // hand.
    ShowAgreement(_agreeAllToggle->isOn());
  } else {
    // With no switch there is no way to agree, so yes cannot be pressed.
    ShowAgreement(false);
  }
  if (_description) _description->SetText(engine::TrText(GlobalWord::ConfirmationOfTermsPopupDescription));
}

void ConfirmationOfTermsPopup::ShowAgreement(bool agreed) {
  if (_yesBtn) _yesBtn->SetInteractable(agreed);
}
