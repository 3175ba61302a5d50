#pragma once

#include "engine/core/Behaviour.h"

// Shows the home native ad while its object is on screen. On the home panel it also reports
// that the home screen was shown ("app_home_show").
class ShowOrHideNalvex : public engine::Behaviour {
 public:
  static constexpr const char* kHomePanelName = "HomePanel";
  static constexpr const char* kHomeShownEvent = "app_home_show";

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};
