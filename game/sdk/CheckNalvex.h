#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// On the exit dialog ("ExitPanel") and the settings screen ("SettingPanel"): the home native ad
// makes room while either is open and comes back when they close.
class CheckNalvex : public engine::Behaviour {
 public:
  static constexpr const char* kExitPanelName = "ExitPanel";
  static constexpr const char* kSettingPanelName = "SettingPanel";
  static constexpr const char* kHomePanelName = "HomePanel";

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool HomePanelActive();

  engine::Ref<engine::GameObject> homePanel_;
};
