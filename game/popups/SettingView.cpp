/*
 * Connects the settings panel's controls to the services that hold the values. Start wires the
 * listeners first and then fills the controls from the player service, using setters that raise no
 * change event, so filling them does not write the values back. Sliders, toggles and language
 * buttons go straight to the player and language services, while the sound button passes through
 * SetSoundState, which sets both its icon and the audible volumes. Template parts that are not set
 * are skipped, and SDK calls are dropped while there is no SDK instance.
 */
#include "game/popups/SettingView.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/text/Language.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/GameReport.h"
#include "game/core/Service.h"
#include "game/sdk/NalvexManager.h"
#include "game/services/GameAudioVolumes.h"
#include "game/services/GameLanguage.h"
#include "game/services/PlayerService.h"

namespace {

void SetShown(engine::Component* part, bool shown) {
  if (part) part->gameObject()->SetActive(shown);
}

// The actions passed here hold the view as a raw pointer, so the view has to outlive the buttons'
// listeners.
void OnClick(const engine::Ref<engine::Button>& button, std::function<void()> action) {
  if (button) button->onClick.AddListener(std::move(action));
}

}  // namespace

void SettingView::OnEnable() { GameReport::PopupShown(kReportName); }

void SettingView::OnDisable() { GameReport::PopupHidden(kReportName); }

void SettingView::Start() {
  NalvexManager* sdk = NalvexManager::instance.get();
  if (sdk) sdk->ShowAdBanner();
  // With no SDK instance both flags are false, so the parts for either channel are hidden.
  const bool oppo = sdk && sdk->GetOppoChannel();
  const bool vivo = sdk && sdk->GetVivoChannel();
  SetShown(_moreGameButton.get(), oppo);
  SetShown(_oppoQQText.get(), oppo);
  SetShown(_userFeedbackButton.get(), vivo);
  WireButtons();
  WireSettings();
  CheckSoundOpened();
  ShowSettings();
}

void SettingView::WireButtons() {
  OnClick(_closeButton, [this] { OnClose(); });
  OnClick(_privacyButton, [this] { OnPrivacy(); });
  OnClick(_userAgreementButton, [this] { OnUserAgreement(); });
  OnClick(_userFeedbackButton, [this] { OnUserFeedback(); });
  OnClick(_moreGameButton, [this] { OnMoreGame(); });
  OnClick(_userFeedbackCloseButton, [this] { OnUserFeedbackClose(); });
  OnClick(soundButton, [this] { OnSound(); });
  for (const auto& [code, button] : _languageButtons) {
    // The capture copies the code into the closure, so the listener does not depend on the loop's
    // reference or on the list staying in place.
    OnClick(button, [this, code = code] { OnLanguage(code); });
  }
}

void SettingView::WireSettings() {
  // A slider is heard while it moves and saved when the player lets go.
  if (_bgmVolumeSlider) {
    _bgmVolumeSlider->onValueChanged.AddListener([](float v) { Service::Player()->ChangeBgmVolume(v); });
    _bgmVolumeSlider->onValueCommitted.AddListener([](float v) { Service::Player()->SetBgmVolume(v); });
  }
  if (_seVolumeSlider) {
    _seVolumeSlider->onValueChanged.AddListener([](float v) { Service::Player()->ChangeSeVolume(v); });
    _seVolumeSlider->onValueCommitted.AddListener([](float v) { Service::Player()->SetSeVolume(v); });
  }
  if (_vibeToggle) _vibeToggle->onValueChanged.AddListener([](bool on) { Service::Player()->SetVibe(on); });
  if (_lightModeToggle)
    _lightModeToggle->onValueChanged.AddListener([](bool on) { Service::Player()->SetLightMode(on); });
  if (_markMyItemsToggle) {
    _markMyItemsToggle->onValueChanged.AddListener([](bool on) { Service::Player()->SetMarkMyItems(on); });
  }
}

void SettingView::ShowSettings() {
  const PlayerService* player = Service::Player().get();
  // Without a player service the controls keep the state they had, and the language highlight is
  // not drawn either until a language button is tapped.
  if (!player) return;
  if (_bgmVolumeSlider) _bgmVolumeSlider->SetValueWithoutNotify(player->BgmVolume());
  if (_seVolumeSlider) _seVolumeSlider->SetValueWithoutNotify(player->SeVolume());
  if (_vibeToggle) _vibeToggle->SetIsOnWithoutNotify(player->Vibe());
  if (_lightModeToggle) _lightModeToggle->SetIsOnWithoutNotify(player->LightMode());
  if (_markMyItemsToggle) _markMyItemsToggle->SetIsOnWithoutNotify(player->MarkMyItems());
  ShowLanguage();
}

void SettingView::OnLanguage(const std::string& code) {
  GameLanguage::Choose(code);
  ShowLanguage();
}

void SettingView::ShowLanguage() {
  static const engine::Color kChosen{0.2f, 0.62f, 0.9f, 1.0f};
  static const engine::Color kOther{0.62f, 0.6f, 0.56f, 1.0f};
  for (const auto& [code, button] : _languageButtons) {
    if (!button) continue;
    if (auto* face = button->GetComponent<engine::Image>()) {
      // The test is against the language in force, not the code just tapped, so if Choose leaves
      // the language as it was, the highlight stays with the old button.
      face->SetColor(code == engine::Language::Current() ? kChosen : kOther);
    }
  }
}

// Passing the current state back takes the second branch of SetSoundState: the icon is refreshed
// and the player's volumes are applied again, without a call to SetSoundOpened.
void SettingView::CheckSoundOpened() { SetSoundState(GameAudioVolumes::IsSoundOpened()); }

void SettingView::SetSoundState(bool isOpen) {
  if (soundButton) {
    if (auto* face = soundButton->GetComponent<engine::Image>()) face->SetSprite(isOpen ? soundOnIcon : soundOffIcon);
  }
  // The switch silences the volumes; the sliders keep the player's values for when it is on again.
  if (GameAudioVolumes::IsSoundOpened() != isOpen) {
    // Reached only on a real change. OnSound asks for the opposite of the current state, so a tap
    // while the sound is on arrives here with isOpen false.
    GameAudioVolumes::SetSoundOpened(isOpen);
  } else if (Service::Player()) {
    GameAudioVolumes::RestoreFromPlayerSettings();
  }
}

void SettingView::OnSound() { SetSoundState(!GameAudioVolumes::IsSoundOpened()); }

void SettingView::OnPrivacy() {
  if (NalvexManager* sdk = NalvexManager::instance.get()) sdk->OpenPrivacy();
}

void SettingView::OnUserAgreement() {
  if (NalvexManager* sdk = NalvexManager::instance.get()) sdk->OpenUser();
}

void SettingView::OnUserFeedback() {
  if (_userFeedbackPanel) _userFeedbackPanel->SetActive(true);
}

void SettingView::OnUserFeedbackClose() {
  if (_userFeedbackPanel) _userFeedbackPanel->SetActive(false);
}

void SettingView::OnMoreGame() {
  if (NalvexManager* sdk = NalvexManager::instance.get()) sdk->OnMoreGame();
}

void SettingView::OnClose() {
  if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}
