#pragma once

#include "engine/core/Behaviour.h"

// Shows the bottom native ad ("load_msg") while its object is on screen.
class ShowOrHideMSG : public engine::Behaviour {
 public:
  static constexpr const char* kPosition = "load_msg";

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
