#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

// The exit confirmation ("ExitPanel"), opened by the back key (Escape, or the window's close
// button on the desktop): "CloseButton" and "AgainButton" only close it, "ExitButton" quits the
// game (which saves). Opening it shows the "exit_game" interstitial and closes the settings
// panel if that is open.
class ExitView : public engine::Behaviour {
 public:
  static constexpr const char* kReportName = "ExitPanel";
  static constexpr const char* kCloseButtonName = "CloseButton";
  static constexpr const char* kExitButtonName = "ExitButton";
  static constexpr const char* kAgainButtonName = "AgainButton";
  static constexpr const char* kSettingPanelName = "SettingPanel";
  static constexpr const char* kExitAdPosition = "exit_game";

  void Hide();
  void ExitGame();

  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> exitBtn;
  engine::Ref<engine::Button> againBtn;
  engine::Ref<engine::GameObject> settingPanel;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  // The settings panel of the scene that is up now (the race scene is built anew each race).
  void FindSettingPanel();
};
