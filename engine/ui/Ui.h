#pragma once

#include <string_view>

#include <glm/vec2.hpp>

#include "engine/render/UiPaintList.h"

namespace engine {

// The UI's entry points for tests, scripts and the front-end.
class Ui {
 public:
  // Presses the button (or any click handler) of the active object of that name, or path
  // ("Popup/YesBtn"), as a pointer tap at its centre would: through the event system's routing,
  // so a covering dialog or input blocker takes the tap instead and a non-interactable button
  // does nothing. With several objects of that name, the first one a tap can reach is pressed.
  // Returns true when the object took the click and was interactable; otherwise logs why not.
  static bool Click(std::string_view nameOrPath);

  // The screen in pixels the UI is laid out for: engine::Screen (headless default 540 x 960;
  // the window front-end sets it from its drawable).
  static glm::vec2 screenSize();
  static void SetScreenSize(glm::vec2 size);

  // Paints every root canvas, in drawing order, into the list (the front-end calls this once a
  // frame; see Canvas.h).
  static void PaintAll(UiPaintList& list, glm::vec2 screenSize);
  static void PaintAll(UiPaintList& list) { PaintAll(list, screenSize()); }
};

}  // namespace engine
