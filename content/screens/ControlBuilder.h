#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/text/LocalText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

// The switches and sliders of the settings and consent screens, in canvas units: a labelled row
// with the control at its right.
class ControlBuilder {
 public:
  static constexpr glm::vec2 kRowSize{480, 72};

  // A box with a check mark that shows while it is on, and its label to the left.
  static engine::Toggle* AddToggle(engine::GameObject& parent, const std::string& name, glm::vec2 position,
                                   engine::LocalText label, const engine::Color& ink);
  // A bar, the filled part up to the value and a round handle, with its label above-left.
  static engine::Slider* AddSlider(engine::GameObject& parent, const std::string& name, glm::vec2 position,
                                   engine::LocalText label, const engine::Color& ink);
};
