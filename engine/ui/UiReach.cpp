#include "engine/ui/UiReach.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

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

}  // namespace

UiReach::Result UiReach::Check(GameObject& object, Rules rules) {
  Result result;
  auto* handler = EventSystem::HandlerOn<IPointerClickHandler>(&object);
  if (!object.activeInHierarchy() || handler == nullptr) {
    result.whyNot = "it takes no clicks";
    return result;
  }
  if (rules.shown && !dynamic_cast<const Component*>(handler)->hasStarted()) {
    result.whyNot = "not on screen yet";
    return result;
  }
  const auto* rect = object.GetComponent<RectTransform>();
  if (rect == nullptr) {
    result.whyNot = "it has no RectTransform to be tapped at";
    return result;
  }
  result.screenPoint = rect->screenCenter();
  const glm::vec2 screen = Ui::screenSize();
  if (rules.shown && (result.screenPoint.x < 0 || result.screenPoint.y < 0 || result.screenPoint.x >= screen.x ||
      result.screenPoint.y >= screen.y)) {
    result.whyNot = "its centre is off the screen";
    return result;
  }
  const auto hit = EventSystem::Raycast(result.screenPoint);
  GameObject* reached = nullptr;
  EventSystem::FindHandler<IPointerClickHandler>(hit ? hit->gameObject : nullptr, &reached);
  if (reached != &object) {
    result.whyNot = hit ? "covered by " + hit->gameObject->name() : "no raycast target at its centre";
    return result;
  }
  const auto* selectable = dynamic_cast<const Selectable*>(handler);
  if (rules.interactable && selectable != nullptr && !selectable->IsInteractable()) {
    result.whyNot = "not interactable";
    return result;
  }
  result.control = &object;
  return result;
}

UiReach::Result UiReach::Find(std::string_view nameOrPath, Rules rules) {
  const auto candidates = ObjectsNamed(nameOrPath);
  Result last;
  last.whyNot = "no active object of that name";
  bool anyTakesClicks = false;
  for (GameObject* candidate : candidates) {
    Result result = Check(*candidate, rules);
    if (result.control) return result;
    if (result.whyNot == "it takes no clicks") {
      if (!anyTakesClicks) last = std::move(result);
      continue;
    }
    anyTakesClicks = true;
    last = std::move(result);
  }
  return last;
}

UiReach::Result UiReach::Find(std::string_view nameOrPath) { return Find(nameOrPath, Rules{}); }

UiReach::Result UiReach::Check(GameObject& object) { return Check(object, Rules{}); }

std::vector<GameObject*> UiReach::Pressable() {
  std::vector<GameObject*> controls;
  GameObject::ForEachActive([&](GameObject* object) {
    if (EventSystem::HandlerOn<IPointerClickHandler>(object) && Check(*object).control) controls.push_back(object);
  });
  return controls;
}

}  // namespace engine
