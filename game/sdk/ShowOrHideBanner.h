#pragma once

#include "engine/core/Behaviour.h"

// Shows the banner while its object is on screen.
class ShowOrHideBanner : public engine::Behaviour {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};
