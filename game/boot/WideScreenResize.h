#pragma once

#include "engine/core/Behaviour.h"
#include "game/core/GlobalParameter.h"

// On screens relatively wider than the 640 x 1136 reference, scales the canvas it sits on by the
// screen's height, so nothing is cut off at the top and bottom; on other screens the canvas
// scaler keeps its own setting. Also tells the publisher SDK that the loading screen is up.
class WideScreenResize : public engine::Behaviour {
 public:
  static constexpr const char* kLoadingShowEvent = "app_loading_show";

  // Height / width of the reference screen (1.775).
  float WideScreenJudgeRate = GlobalParameter::ScreenSize.y / GlobalParameter::ScreenSize.x;

 protected:
  void Awake() override;
  void Start() override;
};
