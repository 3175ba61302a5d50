/*
 * Taps controls by name and paints the canvases, keeping no state of its own. A click first asks
 * UiReach whether a tap at the object's centre would land on it, then sends that tap through the
 * current EventSystem, so the handler is reached by the same routing that was checked. The screen
 * size lives in Screen.
 */
#include "engine/ui/Ui.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiReach.h"

namespace engine {
namespace {

std::string Describe(std::string_view name) { return "Ui::Click(\"" + std::string(name) + "\")"; }

}  // namespace

glm::vec2 Ui::screenSize() { return Screen::size(); }

void Ui::SetScreenSize(glm::vec2 size) {
  // Rounds to the nearest pixel, where a bare cast would cut off: 539.6 becomes 540, not 539.
  Screen::SetSize(static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)));
}

bool Ui::Click(std::string_view nameOrPath) {
  EventSystem* events = EventSystem::Current();
  if (!events) {
    Log::Warning(Describe(nameOrPath) + ": no runtime is running");
    return false;
  }
  const UiReach::Result reach = UiReach::Find(nameOrPath, {.interactable = false, .shown = false});
  if (!reach.control) {
    Log::Info(Describe(nameOrPath) + ": " + reach.whyNot);
    return false;
  }
  events->ClickAt(reach.screenPoint);
  const auto* selectable = dynamic_cast<const Selectable*>(EventSystem::HandlerOn<IPointerClickHandler>(reach.control));
  // A click handler that is no Selectable has no interactable state, so it counts as pressed.
  if (selectable && !selectable->IsInteractable()) {
    Log::Info(Describe(nameOrPath) + ": not interactable");
    return false;
  }
  return true;
}

void Ui::PaintAll(UiPaintList& list, glm::vec2 screenSize) {
  for (const Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) canvas->Paint(list, screenSize);
}

}  // namespace engine
