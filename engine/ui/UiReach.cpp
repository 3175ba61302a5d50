/*
 * Decides whether a tap at a control's centre would really press it. Check runs its tests in a
 * fixed order and stops at the first failure, whose reason it returns; Find applies it to each
 * object of a name, and Pressable to the objects in and above the root canvases. Nothing is
 * pressed or kept between calls.
 */
#include "engine/ui/UiReach.h"

#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {
namespace {

// A path yields at most one object; a plain name collects every active object bearing it, so Find
// can pass over those a tap cannot reach.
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

UiReach::Result UiReach::Check(GameObject& object, Rules rules) { return Check(object, rules, nullptr); }

UiReach::Result UiReach::Check(GameObject& object, Rules rules, const std::vector<Canvas*>* canvases) {
  Result result;
  auto* handler = EventSystem::HandlerOn<IPointerClickHandler>(&object);
  if (!object.activeInHierarchy() || handler == nullptr) {
    result.whyNot = "it takes no clicks";
    return result;
  }
  // The handler interface does not offer hasStarted, so this casts across to Component; a click
  // handler must be a Component, or the null result would be dereferenced.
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
  // The far edges are outside: at a width of 540, x may be 0 up to but not including 540.
  if (rules.shown && (result.screenPoint.x < 0 || result.screenPoint.y < 0 || result.screenPoint.x >= screen.x ||
                      result.screenPoint.y >= screen.y)) {
    result.whyNot = "its centre is off the screen";
    return result;
  }
  const auto hit =
      canvases ? UiRaycaster(result.screenPoint).RaycastAll(*canvases) : EventSystem::Raycast(result.screenPoint);
  GameObject* reached = nullptr;
  // The topmost graphic is often a child such as a button's label, so the object that would handle
  // its click is compared, not the graphic's own object.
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
  // Set only once every test has passed, so a non-null control means success; screenPoint may
  // already be filled in a failed result.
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
    // Keeps the most useful reason: an object that takes no clicks is reported only if no
    // candidate takes them. With a plain label and a covered button of the same name, the answer
    // is "covered by ...". The text must match the one Check writes.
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
  // Looking only settles what a tap would reach: the canvases stay the same for every control.
  const std::vector<Canvas*> canvases = Canvas::RootCanvasesInDrawOrder();
  const auto consider = [&](GameObject* object) {
    if (EventSystem::HandlerOn<IPointerClickHandler>(object) && Check(*object, Rules{}, &canvases).control) {
      controls.push_back(object);
    }
  };
  // A tap reaches what a canvas shows or an object above a canvas (a handler on a parent takes
  // its children's taps), so only those are looked at, in hierarchy order: the objects above a
  // canvas come before it, and no canvas lies in another's tree.
  std::unordered_set<const GameObject*> above;
  for (Canvas* canvas : Canvas::RootCanvasesInHierarchyOrder()) {
    GameObject* root = canvas->gameObject();
    std::vector<GameObject*> unseen;
    // Climbs until an ancestor is already in the set, as everything above that one was handled
    // too. For two canvases under Root/Hud, the first collects Hud then Root, and the second stops
    // at Hud, so no ancestor is listed twice.
    for (GameObject* up = root->parent(); up && above.insert(up).second; up = up->parent()) unseen.push_back(up);
    // Collected from the bottom up, so reversed to give parents before children.
    for (auto up = unseen.rbegin(); up != unseen.rend(); ++up) consider(*up);
    root->ForEachActiveInTree(consider);
  }
  return controls;
}

}  // namespace engine
