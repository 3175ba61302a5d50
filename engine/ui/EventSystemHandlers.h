/*
 * Finds the component that takes a UI event: HandlerOn scans one object, and FindHandler climbs
 * from an object through its parents until a scan succeeds.
 */
#pragma once

// Template members of EventSystem (included at the end of EventSystem.h).

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {

template <class I>
I* EventSystem::HandlerOn(GameObject* object) {
  if (!object || !object->activeInHierarchy()) return nullptr;
  for (size_t i = 0; i < object->componentCount(); ++i) {
    Component* component = object->componentAt(i);
    // The first enabled match in component order wins; a disabled one does not end the scan.
    auto* handler = dynamic_cast<I*>(component);
    if (handler && component->isActiveAndEnabled()) return handler;
  }
  return nullptr;
}

template <class I>
I* EventSystem::FindHandler(GameObject* start, GameObject** owner) {
  for (GameObject* at = start; at; at = at->parent()) {
    if (I* handler = HandlerOn<I>(at)) {
      if (owner) *owner = at;
      return handler;
    }
  }
  if (owner) *owner = nullptr;
  return nullptr;
}

}  // namespace engine
