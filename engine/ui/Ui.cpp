/*
 * Lets code tap UI objects by name, and forwards screen size and painting to the screen and the
 * canvases. A click is first tried as a raycast at the object's centre and is sent through the
 * event system only if it would reach that object, so covered objects are not pressed.
 */
#include "engine/ui/Ui.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

// A name containing a slash is treated as a path and gives at most one object; a plain name gives
// every active object that bears it.
std::vector<GameObject*> ObjectsNamed(std::string_view nameOrPath) {
  std::vector<GameObject*> found;
  if (nameOrPath.find('/') != std::string_view::npos) {
    if (GameObject* object = GameObject::Find(nameOrPath)) found.push_back(object);
    return found;
  }
  GameObject::ForEachActive([&](GameObject* object) {
    if (object->name() == nameOrPath) found.push_back(object);
  });
  return found;
}

std::string Describe(std::string_view name) { return "Ui::Click(\"" + std::string(name) + "\")"; }

}  // namespace

glm::vec2 Ui::screenSize() { return Screen::size(); }

void Ui::SetScreenSize(glm::vec2 size) {
  // Rounds rather than truncates: 539.6 becomes 540, where a bare cast would give 539.
  Screen::SetSize(static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)));
}

bool Ui::Click(std::string_view nameOrPath) {
  EventSystem* events = EventSystem::Current();
  if (!events) {
    Log::Warning(Describe(nameOrPath) + ": no runtime is running");
    return false;
  }
  const auto candidates = ObjectsNamed(nameOrPath);
  std::string blockedBy;
  bool anyHandler = false;
  for (GameObject* candidate : candidates) {
    // The handler must be on the candidate itself; objects that merely share the name are passed
    // over.
    if (!EventSystem::HandlerOn<IPointerClickHandler>(candidate)) continue;
    anyHandler = true;
    const auto* rect = candidate->GetComponent<RectTransform>();
    if (!rect) {
      blockedBy = "nothing: it has no RectTransform to be tapped at";
      continue;
    }
    const glm::vec2 centre = rect->screenCenter();
    GameObject* reached = nullptr;
    const auto hit = EventSystem::Raycast(centre);
    EventSystem::FindHandler<IPointerClickHandler>(hit ? hit->gameObject : nullptr, &reached);
    // Compares the object that would handle the click, not the one hit, since the ray may land on
    // a label that belongs to the button.
    if (reached != candidate) {
      // Each failed candidate overwrites the reason, so the log names the last one tried.
      blockedBy = hit ? "covered by " + hit->gameObject->name() : "nothing: no raycast target there";
      continue;
    }
    events->ClickAt(centre);
    // A click handler that is not a Selectable has no interactable state to check and counts as
    // pressed.
    const auto* selectable = dynamic_cast<const Selectable*>(EventSystem::HandlerOn<IPointerClickHandler>(candidate));
    if (selectable && !selectable->IsInteractable()) {
      Log::Info(Describe(nameOrPath) + ": not interactable");
      return false;
    }
    return true;
  }
  if (candidates.empty()) {
    Log::Warning(Describe(nameOrPath) + ": no active object of that name");
  } else if (!anyHandler) {
    Log::Warning(Describe(nameOrPath) + ": the object takes no clicks");
  } else {
    Log::Info(Describe(nameOrPath) + ": " + blockedBy);
  }
  return false;
}

void Ui::PaintAll(UiPaintList& list, glm::vec2 screenSize) {
  for (const Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) canvas->Paint(list, screenSize);
}

}  // namespace engine
