#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
class Toggle;
}  // namespace engine

// The in-game settings panel ("SettingPanel"): the sound switch, the music and sound-effect
// volumes, vibration, light mode and "mark my items", the privacy policy and the user agreement,
// and on some channels feedback and more games. Every change is heard or seen from the next
// frame and kept in the player record (the sound switch in the preference store), so it holds
// after a restart. The sound switch (GameAudioVolumes::kSoundSwitchKey) silences both volumes
// without forgetting them.
//
//   settingView->CheckSoundOpened();              // the in-game screen, when it builds the home interface
//   settingPanel->SetActive(true);                // the settings button
class SettingView : public engine::Behaviour {
 public:
  static constexpr const char* kReportName = "SettingPanel";

  // Writes "on" on a first start; the switch and the volumes follow the stored value.
  void CheckSoundOpened();
  // The switch shows on or off; the volumes are the player's or silent.
  void SetSoundState(bool isOpen);
  void OnSound();
  void OnPrivacy();
  void OnUserAgreement();
  void OnUserFeedback();
  void OnUserFeedbackClose();
  void OnMoreGame();
  void OnClose();
  // The language buttons: the language at once, kept in the player record.
  void OnLanguage(const std::string& code);

  // Set by the panel's template.
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::Button> _privacyButton;
  engine::Ref<engine::Button> _userAgreementButton;
  engine::Ref<engine::Button> _userFeedbackButton;
  engine::Ref<engine::Button> _moreGameButton;
  engine::Ref<engine::Button> _userFeedbackCloseButton;
  engine::Ref<engine::Button> soundButton;
  engine::Ref<engine::Text> _oppoQQText;
  engine::Ref<engine::GameObject> _userFeedbackPanel;
  std::shared_ptr<engine::Sprite> soundOffIcon;
  std::shared_ptr<engine::Sprite> soundOnIcon;
  // The settings a desktop player expects.
  engine::Ref<engine::Slider> _bgmVolumeSlider;
  engine::Ref<engine::Slider> _seVolumeSlider;
  engine::Ref<engine::Toggle> _vibeToggle;
  engine::Ref<engine::Toggle> _lightModeToggle;
  engine::Ref<engine::Toggle> _markMyItemsToggle;
  // One button per language on offer, by its code, each captioned in its own language.
  std::vector<std::pair<std::string, engine::Ref<engine::Button>>> _languageButtons;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void WireButtons();
  void WireSettings();
  // The sliders and switches show the player record.
  void ShowSettings();
  // The button of the current language stands out.
  void ShowLanguage();
};
