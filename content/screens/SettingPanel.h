#pragma once

namespace engine {
class GameObject;
}
class SettingView;

// The settings panel of the race scene ("SettingPanel", hidden until the settings button opens
// it): a window with the sound switch, the music and sound-effect sliders, the vibration,
// light-mode and "mark my items" switches, the privacy and user-agreement buttons, the feedback
// and more-games buttons of their channels, and the close button. Every control has a stable
// name for scripts:
//
//   SettingPanel / BgPanel, Window
//     SettingCloseButton, SoundButton, BgmVolumeSlider, SeVolumeSlider, VibeToggle,
//     LightModeToggle, MarkMyItemsToggle, PrivacyButton, UserAgreementButton,
//     UserFeedbackButton, MoreGameButton, OppoQQText
//   UserFeedbackPanel / UserFeedbackCloseButton
class SettingPanel {
 public:
  static SettingView* Build(engine::GameObject& parent);
};
